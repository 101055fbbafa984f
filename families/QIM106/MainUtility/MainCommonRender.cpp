// The stage's common render draws an animated background first, where the stage has one: asked once, then looped.
#include "common/MainUtility/MainCommonRender.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM106.CommonRender";

void DrawAnimatedBackground(CommonRender& self) {
    Game& game = self.game;
    game.Stage->DrawMovie("Background", 0, 0, game.Layer("Background"), 1, 1, {}, nullptr);
    // Checked after drawing, so the last frame is still shown and the next render starts the movie
    // over.
    if (game.Stage->MovieIsDone("Background")) game.Stage->RewindMovie("Background");
}

void RenderOverBackground(CommonRender& self) {
    AnimatedBackgroundRender& background = self.Ext<AnimatedBackgroundRender>();
    // A stored false counts as an answer too, so a stage without the movie is not asked again on
    // every render.
    if (!background.HasAnimatedBG) background.HasAnimatedBG = self.game.Stage->MovieExists("Background");
    if (*background.HasAnimatedBG) background.DrawAnimatedBackground();
    // Runs the render this one extends, last, so that everything it draws lies over the
    // background.
    self.Parent(Id).CallFor(self);
}

void Load(Game& game) {
    // The id given here must be the one passed to Parent, which finds the extended render by it.
    const Ref<CommonRender> render = extendWithId(game.MainUtility->CommonRender, Id);
    render->exec = RenderOverBackground;
    // Needed before the first render, which calls this hook wherever the movie exists.
    render->Ext<AnimatedBackgroundRender>().DrawAnimatedBackground = DrawAnimatedBackground;
    game.MainUtility->CommonRender = render;
}

const Module module{"MainUtility/MainCommonRender", Load};

}  // namespace
}  // namespace rw
