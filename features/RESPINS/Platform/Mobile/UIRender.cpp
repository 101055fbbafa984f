// State-transition respins on the touch screens: the app background takes the respin background with its own bezel, and a
// meter shows the respins left. Whether the background is a movie is asked only when it may change.
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/RESPINS/Respins.h"

namespace rw {

// Draws in the states "pause" and "loop" only. With 3 respins, 1 played shows "ReSpins" and the
// number 2, 2 played shows "ReSpin" and 1 in the other font, and 3 played shows "LastReSpin"
// without a number.
void DrawRespinsLeft(Game& game, const host::Tint& numberColor) {
    RespinStage& respins = Respins(game);
    if (respins.RespinState != "pause" && respins.RespinState != "loop") return;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Banners");
    // Kept in the shared respin record, but refreshed only when the meter is drawn in one of those
    // two states.
    respins.remainingSpins = respins.NumberRespins - respins.RespinsPlayed;
    if (respins.remainingSpins <= 0) return stage.DrawSprite("LastReSpin", 0, 0, layer, {}, nullptr, 1, 1);
    const bool one = respins.remainingSpins == 1;
    stage.DrawSprite(one ? "ReSpin" : "ReSpins", 0, 0, layer, {}, nullptr, 1, 1);
    stage.DrawNumber(one ? "RespinFont" : "RespinFont2", respins.remainingSpins, 0, 0, layer, Align::Center, numberColor, {}, {});
}

namespace {

// The platform's own background, for a stage that names none.
struct RespinBackground : Extension<PlatformUI> {
    Body<PlatformUI, void(std::optional<int> layerOverride)> respins_DrawAppBackground;
};

// Read from the respin record at each draw, so a new name shows at once, while the choice between
// movie and sprite waits for the next Decide.
const std::string& Asset(Game& game) {
    return Respins(game).Background;
}

// Both modes draw on their own layers, whatever the caller asks.
void DrawReelTexture(Game& game) {
    const PanelPoint at = game.Settings2->reelTexture.value_or(PanelPoint{});
    game.Stage->DrawSprite("ReelTexture", at.x, at.y, game.Layer("ReelTexture"), {}, nullptr, 1, 1);
}

void DrawMovieBackground(PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    const std::string& asset = Asset(game);
    // No respin background is named, so the body saved at load draws instead; it is the one that
    // gets the caller's layer.
    if (asset.empty()) return self.Ext<RespinBackground>().respins_DrawAppBackground(self, layerOverride);
    GameStage& stage = *game.Stage;
    DrawReelTexture(game);
    const PanelPoint at = game.Settings2->background.value_or(PanelPoint{});
    stage.DrawMovie(asset, at.x, at.y, game.Layer("Background"), 1, 1);
    // Rewinding a finished movie after drawing it makes the background loop.
    if (stage.MovieIsDone(asset)) stage.RewindMovie(asset);
    // The movie "RespinLoop" is shown without a bezel sprite; the sprite mode gives that name
    // "ReSpinBezel" instead.
    if (asset == "RespinLoop") return;
    const PanelPoint bezel = game.Settings2->bezel.value_or(PanelPoint{});
    stage.DrawSprite("Bezel", bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawSpriteBackground(PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    const std::string& asset = Asset(game);
    if (asset.empty()) return self.Ext<RespinBackground>().respins_DrawAppBackground(self, layerOverride);
    GameStage& stage = *game.Stage;
    DrawReelTexture(game);
    const PanelPoint at = game.Settings2->background.value_or(PanelPoint{}), bezel = game.Settings2->bezel.value_or(PanelPoint{});
    stage.DrawSprite(asset, at.x, at.y, game.Layer("Background"), {}, nullptr, 1, 1);
    stage.DrawSprite(asset == "RespinLoop" ? "ReSpinBezel" : "Bezel", bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

// Puts one of the two drawing functions in the hook, where it stays until the next decision.
// Either choice suits an empty name, as both then hand over to the platform's background.
void Decide(Game& game, std::string_view reason) {
    PlatformUI& ui = *game.Platform->UI;
    const std::string& asset = Asset(game);
    game.Print("Setting background function for {}: {}", asset, reason);
    if (game.Stage->MovieExists(asset))
        ui.DrawAppBackground = DrawMovieBackground;
    else
        ui.DrawAppBackground = DrawSpriteBackground;
    // Draws at once through the new hook, so the first draw, which only came to decide, still
    // shows a background.
    ui.DrawAppBackground();
}

// Serves a single draw: Decide replaces it in the hook. The question is thus put off from load to
// the first draw.
void DecideFirst(PlatformUI& self, std::optional<int>) {
    Decide(self.game, "Init");
}

void OnDecisionEvent(Game& game, const EventArgs& event) {
    Decide(game, event.name);
}

void DrawRespinMeter(PlatformUI& self) {
    DrawRespinsLeft(self.game, Surface::GenerateColor(1, 0, 1, 1));
}

void Load(Game& game) {
    if (RespinImplementation(game) != "StateTransition") return;
    PlatformUI& ui = *game.Platform->UI;
    // Must be saved before the hook is replaced, or the fallback would call the replacement
    // instead of the platform's body.
    ui.Ext<RespinBackground>().respins_DrawAppBackground = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DecideFirst;
    // The background functions above draw the bezel that fits their asset, so the separate bezel
    // hook is emptied to keep a second one from being drawn.
    ui.Ext<MobileUI>().DrawBezel = [](PlatformUI&) {};
    ui.DrawCustomizedUI = DrawRespinMeter;
    // At each of these events the choice is made again, with the event's name printed as the
    // reason.
    for (const std::string_view event : {"MainRespinIntro:End", "MainRespinOutro:Start", "SwapStages:Main", "SwapStages:Bonus"})
        game.Event->Register(event, OnDecisionEvent);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
