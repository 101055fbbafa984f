// Off the phone the background is a panorama that scrolls behind the bezel and stands still while a win celebrates; the
// bezel's sprites follow the free-games flag. The message lines hide during the pay table, and the free games draw their
// own meter.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

// The window moves on by the time since the last call and a step on every call, and starts again at the image's left edge
// once it reaches the right one.
Rect NextWindow(Game& game, Panorama& panorama, double elapsed, bool still) {
    host::Scenes& scenes = LayoutScenes(game);
    const auto value = [&scenes](std::string_view key) { return scenes.GetSceneFloat("BACKGROUND_PANNING", key); };
    const double scaleX = value("ASSETSCALE_X");
    const double width = scaleX != 0 ? value("WINDOW_WIDTH") / scaleX : 0;
    const double step = still ? 0 : elapsed * value("DELTA") + value("DELTA_CONST");
    Rect window{.left = panorama.left + step, .top = 0, .bottom = value("WINDOW_HEIGHT")};
    window.right = window.left + width;
    if (window.right >= value("IMG_SOURCE_WIDTH")) window.left = 0, window.right = width;
    panorama.left = window.left;
    return window;
}

}  // namespace

double Panorama::FrameTime(Game& game) {
    const double now = game.Now(), elapsed = now - lastCall;
    lastCall = now;
    return elapsed;
}

void DrawPanoramicBackground(Game& game, Panorama& panorama, double elapsed, bool still) {
    const Rect window = NextWindow(game, panorama, elapsed, still);
    host::Scenes& scenes = LayoutScenes(game);
    game.Stage->DrawSprite("PanoramicBackground", 0, 0, game.Layer("Background"), {}, &window,
                           scenes.GetSceneFloat("BACKGROUND_PANNING", "ASSETSCALE_X"),
                           scenes.GetSceneFloat("BACKGROUND_PANNING", "ASSETSCALE_Y"));
}

namespace {

void DrawPanorama(Game& game, Panorama& panorama, double elapsed) {
    GameStage& stage = *game.Stage;
    const bool main = !game.InBonus(), celebrating = game.RollupPlayer->IsCelebrating();
    const int bezel = game.Layer("Bezel");
    if (main && celebrating) {
        stage.DrawSprite("TreeStatic", 0, 0, 1, {}, nullptr, 1, 1);
        game.BannerManager->GoTo("NoBanner", false);
    }
    DrawPanoramicBackground(game, panorama, elapsed, celebrating);
    const QIM095Utility& family = QIM095Of(game);
    if (main && !family.InPayTableState && !celebrating) {
        stage.DrawSprite("Couple", 0, 0, bezel, {}, nullptr, 1, 1);
        stage.DrawSprite(family.FGBanner ? "FGAwarded" : "LogoBanner", 0, 0, bezel, {}, nullptr, 1, 1);
    }
    stage.DrawSprite("Bezel", 0, 0, bezel, {}, nullptr, 1, 1);
}

// Always sprites, never movies; a layer the caller gives is not used.
void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    Panorama& panorama = self.Ext<Panorama>();
    const double elapsed = panorama.FrameTime(game);
    const int bezel = game.Layer("Bezel");
    if (game.OnPhone())
        game.Stage->DrawSprite("LogoBanner", 0, 0, bezel + 2, {}, nullptr, 1, 1);
    else
        DrawPanorama(game, panorama, elapsed);
    Surface& background = game.OnPhone() ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    background.DrawSprite(game.OnPhone() ? "common_GameBG" : "Background", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
    game.Stage->DrawSprite("Bezel", 0, 0, bezel, {}, nullptr, 1, 1);
}

// Spins left: "LastFreeGame" for none, else the count beside "FreeGameRemaining" or "FreeGamesRemaining".
void DrawFreeGamesMeter(Game& game) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("UIBase");
    stage.DrawSprite("FGMeter", 0, 0, layer, {}, nullptr, 1, 1);
    const int left = stage.totalSpins() - stage.spinsPlayed();
    stage.DrawSprite(left == 0 ? "LastFreeGame" : left == 1 ? "FreeGameRemaining" : "FreeGamesRemaining", 0, 0, layer, {}, nullptr, 1, 1);
    if (left != 0) stage.DrawString("freeGamesFont", std::to_string(left), 0, 0, layer + 1, Align::Left, {});
}

// The host's free-games and logo widgets are left as they are.
void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    if (!QIM095Of(game).InPayTableState) DrawMessageLines(game);
    if (game.InBonus() && !game.OnPhone()) DrawFreeGamesMeter(game);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<Panorama>().lastCall = game.Now();
    ui.DrawAppBackground = DrawAppBackground;
    ui.Ext<MobileUI>().DrawSystemMessages = DrawSystemMessages;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
