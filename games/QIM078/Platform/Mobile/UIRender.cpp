// The phone and tablet interface: on a dimmed phone the game's own dim lies under the interface; while a chain of transitions
// that began in the free games has moved on, the paytable backdrop lies under it. Nothing else: no customised parts, movie
// envelopes, symbol names or progressive meters.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/TransitionState.h"

namespace rw::QIM078 {
namespace {

// Only a later link of a chain: the chain's first state, and a transition alone, are current from their start as well.
void DrawBackdrop(Game& game) {
    if (!game.CurrentTransition) return;
    const TransitionState* const transition = game.CurrentTransition->TryAs<TransitionState>();
    if (!transition || transition->IsInitial || transition->StageAtStart == "Main") return;
    game.Slot->DrawSprite("common_PaytableBackdrop", 0, 0, game.Layer("TransitionFromBonus") - 1, {}, nullptr, 1, 1);
}

void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    if (self.GameIsDimmed && game.OnPhone()) DrawDimUnderInterface(game);
    self.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(game.OnPhone() ? "PHONE" : "");
    ui.DrawSystemMessages();
    if ((game.TransitionPlaying || game.CurrentTransition) && ui.TransitionEnvelope == "TRUE") DrawBackdrop(game);
    game.LYT.Set("LAYERS.UIBase", uiBase);
}

void Load(Game& game) {
    game.Platform->UI->Render = Render;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM078
