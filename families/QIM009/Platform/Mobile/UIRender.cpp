// The family's interface: on a dimmed phone the dim lies under the interface rather than over it; the envelopes beside
// transition movies lie under the from-bonus layer; no customised parts, symbol names or progressive meters are drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    if (game.OnPhone() && self.GameIsDimmed) DrawDimUnderInterface(game);
    self.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(game.OnPhone() ? "PHONE" : "");
    ui.DrawSystemMessages();
    if (ui.TransitionEnvelope == "TRUE" && ui.ShouldDrawTransitionEnvelopes()) {
        const int layer = game.Layer("TransitionFromBonus") - 1;
        game.Slot->DrawSprite("common_leftMovieEnvelope", 0, 0, layer, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_rightMovieEnvelope", 0, 0, layer, {}, nullptr, 1, 1);
    }
    game.LYT.Set("LAYERS.UIBase", uiBase);
}

void Load(Game& game) {
    game.Platform->UI->Render = Render;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
