// The family's own render: the platform's order, with two differences. The transition envelopes show only while a
// transition state plays, not while a chained transition is only current between its links, and the render draws them
// itself, so that later changes to the platform's envelope members do not reach it; the progressive meters come last.
#include "common/Game.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A retrigger in the bonus plays its pop-up over the reels without envelopes.
bool EnvelopesShow(Game& game) {
    if (!game.TransitionPlaying) return false;
    if (!game.InBonus()) return true;
    const auto results = game.GameResults.find("Bonus");
    const host::Act* const act = results == game.GameResults.end() ? nullptr : results->second.acts.Find(game.BonusUtility->CurrentAct);
    return !(act && act->nextStageKey == "Bonus");
}

void DrawEnvelopes(Game& game, const MobileUI& ui) {
    const int layer = game.Layer("TransitionFromBonus") + 1;
    if (ui.TransitionEnvelope == "TRUE")
        for (const std::string_view envelope : {"common_leftMovieEnvelope", "common_rightMovieEnvelope"})
            game.Slot->DrawSprite(envelope, 0, 0, layer, {}, nullptr, 1, 1);
    if (ui.TransitionEnvelopeBottom == "TRUE") game.Slot->DrawSprite("common_bottomMovieEnvelope", 0, 0, layer, {}, nullptr, 1, 1);
}

void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    if (self.GameIsDimmed && game.OnPhone()) self.DrawDimOverlay(game.Layer("Max") - 1);
    const std::string_view postfix = game.OnPhone() ? "PHONE" : "";
    self.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(postfix);
    ui.DrawSystemMessages();
    self.DrawCustomizedUI();
    if (EnvelopesShow(game)) DrawEnvelopes(game, ui);
    game.LYT.Set("LAYERS.UIBase", uiBase);
    if (game.Utility().flags.symbols) ui.DrawSymbolNames();
    if (game.PROGRESSIVE_ENABLED && game.ProgressiveHelper) game.ProgressiveHelper->DrawProgressives();
}

void Load(Game& game) {
    game.Platform->UI->Render = Render;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
