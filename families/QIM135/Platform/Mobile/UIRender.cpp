// On phones and tablets the stage background is a wide panorama that pans slowly, standing still while a win celebrates,
// between a fixed foreground and the stage's own background and bezel.
#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "host/Scenes.h"

namespace rw {
namespace {

// A long pause (the game in the background) moves the panorama by one frame's worth at most.
constexpr double LongestStep = 1.0 / 60;

// Where the panorama's window stands, in source pixels, and when it was last drawn.
struct Panorama {
    double left = 0;
    double lastDraw = 0;
};

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    Panorama& pan = self.Ext<Panorama>();
    const double now = game.Now();
    const double dt = std::min(now - pan.lastDraw, LongestStep);
    pan.lastDraw = now;
    const double bridge = XBridgeScale(game);
    const bool celebrating = game.RollupPlayer->celebration;
    stage.DrawSprite("Couple_Glass", 0, 0, game.Layer("CoupleStatic"), {}, nullptr, 1, 1);
    if (celebrating && game.StageName() == "Main") stage.DrawSprite("TreeStatic", 0, 0, game.Layer("TreeStatic"), {}, nullptr, 1, 1);

    host::Scenes& scenes = LayoutScenes(game);
    const auto panning = [&scenes](std::string_view key) { return scenes.GetSceneFloat("BACKGROUND_PANNING", key); };
    const double scaleX = panning("ASSETSCALE_X") * bridge, scaleY = panning("ASSETSCALE_Y") * bridge;
    const double step = celebrating ? 0 : dt * panning("DELTA") + panning("DELTA_CONST");
    const double width = scaleX > 0 ? panning("WINDOW_WIDTH") / scaleX : 0;
    Rect window{.left = pan.left + step, .top = 0, .bottom = panning("WINDOW_HEIGHT")};
    window.right = window.left + width;
    // At the panorama's end the window starts again at its left edge.
    if (window.right >= panning("IMG_SOURCE_WIDTH") / bridge) window = {.left = 0, .top = 0, .right = width, .bottom = window.bottom};
    const int background = game.Layer("Background");
    stage.DrawSprite("PanoramicBackground", 0, 0, background, {}, &window, scaleX, scaleY);
    pan.left = window.left;
    stage.DrawSprite("Background", 0, 0, background, {}, nullptr, 1, 1);
    stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground = DrawAppBackground;
    ui.Ext<Panorama>().lastDraw = game.Now();
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
