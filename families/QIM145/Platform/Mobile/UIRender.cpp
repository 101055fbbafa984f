// Off the phone the background is a panorama that scrolls behind the bezel and stands still while a win celebrates. The main
// stage draws the super-select pick and the left banner over it, the free-games-awarded banner fading in and out once. The
// message lines hide while the pay table shows, and the free games draw their own meter.
#include <algorithm>
#include <cmath>

#include "common/Game.h"
#include "common/Library/Easing.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM095/QIM095.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

constexpr int LeftBannerLayer = 3;

bool InPayTable(Game& game) {
    return QIM095Of(game).InPayTableState;
}

void DrawPanorama(Game& game, Panorama& panorama, double elapsed) {
    GameStage& stage = *game.Stage;
    const bool main = !game.InBonus(), celebrating = game.RollupPlayer->IsCelebrating();
    const int bezel = game.Layer("Bezel");
    if (main && celebrating) stage.DrawSprite("TreeStatic", 0, 0, 1, {}, nullptr, 1, 1);
    DrawPanoramicBackground(game, panorama, elapsed, celebrating);
    if (main && !InPayTable(game)) stage.DrawSprite("Couple", 0, 0, bezel, {}, nullptr, 1, 1);
    stage.DrawSprite("Bezel", 0, 0, bezel, {}, nullptr, 1, 1);
}

// Rises along the fade-in curve to full at half its length, and falls back along the fade-out curve; then the left banner
// shows nothing until the pick sets it again.
void DrawAwardedFade(Game& game, std::string& leftBanner) {
    const double length = LayoutScenes(game).GetSceneFloat("FREE_GAMES_BANNER", "DURATION");
    const double t = game.Now() - PickListOf(game).FGBannerStartTime, half = length / 2;
    if (t >= length) {
        leftBanner = "none";
        return;
    }
    const std::string_view key =
        t < half ? "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_IN_TEXT" : "PRESENTATION.EASING_FUNCTION.TRANSITION_FADE_OUT_TEXT";
    const double u = half - std::min(std::abs(t - half), half);
    const double alpha = GetEasing(game, game.LYT.Text(key, "linear"))(u, 0, 1, half);
    game.Stage->DrawSprite("FGAwardedBanner", 0, 0, game.Layer("Banners"), Color{alpha, 1, 1, 1}, nullptr, 1, 1);
}

void DrawLeftBanner(Game& game) {
    std::string& left = SuperSelectOf(*game.MainUtility).LeftBanner;
    if (left == "FGAwardedBanner")
        DrawAwardedFade(game, left);
    else if (left != "none")
        game.Stage->DrawSprite(left, 0, 0, LeftBannerLayer, {}, nullptr, 1, 1);
}

// Always sprites, never movies; a layer the caller gives is not used.
void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    Panorama& panorama = self.Ext<Panorama>();
    const double elapsed = panorama.FrameTime(game);
    const bool phone = game.OnPhone();
    if (!phone) DrawPanorama(game, panorama, elapsed);
    Surface& background = phone ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    background.DrawSprite(phone ? "common_GameBG" : "Background", 0, 0, game.Layer("Background"), {}, nullptr, 1, 1);
    game.Stage->DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
    if (game.InBonus()) return;
    DrawPicksWhileUp(game);
    if (!InPayTable(game)) DrawLeftBanner(game);
}

void DrawFreeGamesMeter(Game& game) {
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("UIBase");
    host::Scenes& scenes = LayoutScenes(game);
    const double scale = scenes.GetSceneFloat("FREE_GAMES_METER_TEXT", "SCALE");
    stage.DrawSprite("FreeGamesMeter", 0, 0, layer, {}, nullptr, 1, 1);
    stage.DrawString("TopMeterFont", Cat(stage.totalSpins() - stage.spinsPlayed()), scenes.GetSceneFloat("FREE_GAMES_METER_TEXT", "X"),
                     scenes.GetSceneFloat("FREE_GAMES_METER_TEXT", "Y"), layer + 1, Align::Center, {}, scale, scale);
}

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    if (!InPayTable(game)) DrawMessageLines(game);
    bool widget = false;
    if (game.InBonus()) {
        if (!game.OnPhone()) DrawFreeGamesMeter(game);
        widget = game.LYT.IsTrue("PRESENTATION.SHOW_FREE_GAMES_WIDGET");
    }
    game.Slot->ShowWidget("FreeGamesMeter", widget);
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
