// The top background loops over the main stage; in the free games the chosen high symbol names the background and the low
// symbol the top background.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM119.CommonRender";

void LoopMovie(GameStage& stage, const std::string& movie, int layer) {
    stage.DrawMovie(movie, 0, 0, layer, 1, 1);
    if (stage.MovieIsDone(movie)) stage.RewindMovie(movie);
}

void DrawCustomBackground(CommonRender& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Background");
    if (!game.InBonus()) return LoopMovie(stage, "BackgroundTop", layer);
    const HighLowPick& pick = HighLowPickOf(game);
    stage.DrawSprite(Cat("Background", pick.HiSymbol), 0, 0, layer, {}, nullptr, 1, 1);
    LoopMovie(stage, Cat("BackgroundTop", pick.LoSymbol), layer);
}

void Render(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    self.Ext<HighLowRender>().DrawCustomBackground();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.CommonRender = extendWithId(main.CommonRender, Id);
    main.CommonRender->exec = Render;
    main.CommonRender->Ext<HighLowRender>().DrawCustomBackground = DrawCustomBackground;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
