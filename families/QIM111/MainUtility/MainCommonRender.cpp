// After the framework's render, the top background: the stage's "BackgroundTop" movie on the background layer, looping for
// as long as the stage shows. Transitions call the render too, so it never stops.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM111/QIM111.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM111.CommonRender";
constexpr std::string_view Movie = "BackgroundTop";

// Drawn without an existence test: both stages hold the movie.
void DrawBackgroundTop(CommonRender& self) {
    GameStage& stage = *self.game.Stage;
    stage.DrawMovie(Movie, 0, 0, self.game.Layer("Background"), 1, 1);
    if (stage.MovieIsDone(Movie)) stage.RewindMovie(Movie);
}

void RenderWithTheTop(CommonRender& self) {
    self.Parent(Id).CallFor(self);
    self.Ext<BackgroundTopRender>().DrawBackgroundTop();
}

void Load(Game& game) {
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->exec = RenderWithTheTop;
    render->Ext<BackgroundTopRender>().DrawBackgroundTop = DrawBackgroundTop;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
