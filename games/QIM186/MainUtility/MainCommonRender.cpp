// The main stage shows the jackpot meter, one fixed picture, over everything the common render draws.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM186.CommonRender";

void RenderWithJackpotMeter(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    Game& game = self.game;
    if (game.StageName() == "Main") game.Stage->DrawSprite("JackpotMeter", 0, 0, game.Layer("JackpotMeter"), {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.CommonRender = extendWithId(main.CommonRender, Id);
    main.CommonRender->exec = RenderWithJackpotMeter;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
