// A main-stage super stack wears a frame sprite for its width, placed and scaled by the layout's "SS_FRAME_<width>" and
// moving with the animate zoom.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "games/QIM113/QIM113.h"

namespace rw::QIM113 {
namespace {

void DrawStackFrame(Animate& self, const SuperStack& stack, std::string_view movie) {
    Game& game = self.game;
    const auto [scale, shift] = ZoomOfStack(self, stack, movie);
    // A width without its tag reads 0 throughout, and so draws the frame at no size.
    const std::string tag = Cat("SS_FRAME_", stack.width);
    host::Scenes& scenes = LayoutScenes(game);
    const double offsetX = scenes.GetSceneFloat(tag, "OFFSETX"), offsetY = scenes.GetSceneFloat(tag, "OFFSETY");
    const double scaleX = scenes.GetSceneFloat(tag, "SCALE_X"), scaleY = scenes.GetSceneFloat(tag, "SCALE_Y");
    const CellPoint& cell = ActiveSettings(game).Cell(stack.startReel, 1);
    // Above the bezel as well, where the bezel lies over the symbol movies.
    const int depth = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 2;
    game.Stage->DrawSprite(Cat(movie, "Frame", stack.width), cell.x + offsetX + shift.x, cell.y + offsetY + shift.y, depth, {}, nullptr,
                           scaleX * scale.x, scaleY * scale.y);
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    SuperStackAnimate& stacks = SuperStacksOf(animate);
    animate.Ext<EarlierStackOverlay>().body = stacks.DrawSuperStackOverlay;
    stacks.DrawSuperStackOverlay = DrawStackFrame;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM113
