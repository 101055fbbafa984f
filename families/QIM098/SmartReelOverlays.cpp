/*
 * Reacts to spin events to show numbered overlays on smart reels and to loop the anticipation
 * sound. Each landing reel may add an entry to the game's per-frame list, which draws it until it
 * is removed; the same entry is kept in keysPlaying so that it can be found again. Spin start
 * resets the shared count and flag, and the spin's end or the transition clears what is left.
 * Adding and removing go through a pair of replaceable hooks that must match each other.
 */
#include "families/QIM098/SmartReelOverlays.h"

#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

constexpr std::string_view AnticipationLoop = "AnticipationLoop";

SmartReelOverlays& OverlaysOf(Game& game) {
    return game.Ext<SmartReelOverlays>();
}

bool Always(SmartReelOverlay&, int) {
    return true;
}

void DrawEntry(SmartReelOverlay& self, int) {
    DrawSmartReelOverlay(self.game, self.reel, self.BonusSymbolCount);
}

// Overlays left by a spin that neither the spin's end nor the transition took off (the bonus's own spins, three smart reels
// with no transition after them) go here, before the new spin makes its own.
void HandleReelSpinningStart(Game& game, const EventArgs&) {
    SmartReelOverlays& overlays = OverlaysOf(game);
    RemoveSmartReelOverlays(overlays);
    overlays.BonusSymbolCount = 0;
    overlays.anticipationstart = false;
    // These movies are numbered by reel, whereas the overlay movies are numbered by landing order.
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) {
        game.Stage->RewindMovie(Cat("SmartIntro", reel));
        game.Stage->RewindMovie(Cat("SmartLoop", reel));
    }
}

void HandleAnticipationTrigger(Game& game, const EventArgs&) {
    OverlaysOf(game).anticipationstart = true;
}

void HandleReelSpinningDone(Game& game, const EventArgs& event) {
    SmartReelOverlays& overlays = OverlaysOf(game);
    const int reel = event.p1.Int();
    // A reel turned away here neither gets an overlay nor starts the anticipation loop.
    if (overlays.shouldDoSmartOverlay && !overlays.shouldDoSmartOverlay(reel)) return;
    if (overlays.IsSmartReel(reel)) {
        const Ref<SmartReelOverlay> entry = game.Make<SmartReelOverlay>();
        entry->reel = reel;
        // The count rises before it is stored, and the entry keeps its own copy: if reels 2 and 4
        // are smart, reel 2 draws overlay 1 and reel 4 overlay 2, and the later landing leaves the
        // first unchanged.
        entry->BonusSymbolCount = ++overlays.BonusSymbolCount;
        entry->func = DrawEntry;
        overlays.AddOverlay(entry);
        overlays.keysPlaying.push_back(entry);
    }
    // Outside the smart-reel branch, so a plain reel landing after anticipation has begun starts
    // the loop too. The check keeps later landings from starting it again.
    if (overlays.anticipationstart && !game.Stage->IsSoundPlaying(AnticipationLoop)) game.Stage->PlaySound(AnticipationLoop, "loop");
}

void HandleStartTransitionCalled(Game& game, const EventArgs&) {
    game.Stage->StopSound(AnticipationLoop);
    RemoveSmartReelOverlays(OverlaysOf(game));
}

// Three smart reels trigger the bonus: their overlays stay until the transition into it starts. No such transition follows
// a spin of the bonus stage.
void HandleSpinStateEndCalled(Game& game, const EventArgs&) {
    SmartReelOverlays& overlays = OverlaysOf(game);
    game.Stage->StopSound(AnticipationLoop);
    constexpr int Trigger = 3;
    // In the main stage a count of 3 keeps the overlays up, while 2 or 4 takes them off at once.
    if (overlays.BonusSymbolCount != Trigger || game.StageName() == "Bonus") RemoveSmartReelOverlays(overlays);
}

bool IsSmartReel(Game& game, int reel) {
    // Has comes first, so a reel without a spin record counts as not smart.
    return game.SpinnerState.Has(reel) && game.SpinnerState[reel]->smartReel;
}

void AddOverlay(Game& game, const Ref<SmartReelOverlay>& entry) {
    entry->condition = Always;
    game.specialFunction->AddSpecialFunction(entry);
}

void RemoveOverlay(Game& game, const Ref<SmartReelOverlay>& entry) {
    game.specialFunction->RemoveSpecialFunction(entry);
}

bool Enabled(SmartReelOverlay& self, int) {
    return self.enablecondition;
}

// Switched off, the entry empties its own slot rather than leave the list, so that no other entry's key moves.
void SwitchOverlay(SmartReelOverlay& self, int key, bool enable) {
    self.enablecondition = enable;
    if (!enable) self.game.specialFunction->GetspecialFunctionTable()[key] = nullptr;
}

void AddSwitched(Game& game, const Ref<SmartReelOverlay>& entry) {
    // A new entry has enablecondition false, so Enabled holds it back until the switch through the
    // list below.
    entry->condition = Enabled;
    entry->UpdateCondition = SwitchOverlay;
    game.specialFunction->AddSpecialFunction(entry);
    game.specialFunction->UpdateCondition(entry, true);
}

void RemoveSwitched(Game& game, const Ref<SmartReelOverlay>& entry) {
    game.specialFunction->UpdateCondition(entry, false);
}

}  // namespace

SmartReelOverlays& InstallSmartReelOverlays(Game& game) {
    EventBus& events = *game.Event;
    // The family's own events are made before the handlers register for them.
    // HandleStartTransitionCalled listens to "FakeStartTransitionCalled", not to
    // "StartTransitionCalled".
    for (const std::string_view event : {"StartTransitionCalled", "SpinStateEndCalled", "FakeStartTransitionCalled"}) events.New(event);
    SmartReelOverlays& overlays = OverlaysOf(game);
    overlays.HandleReelSpinningStart = HandleReelSpinningStart;
    overlays.HandleReelSpinningDone = HandleReelSpinningDone;
    overlays.HandleAnticipationTrigger = HandleAnticipationTrigger;
    overlays.HandleStartTransitionCalled = HandleStartTransitionCalled;
    overlays.HandleSpinStateEndCalled = HandleSpinStateEndCalled;
    overlays.IsSmartReel = IsSmartReel;
    overlays.AddOverlay = AddOverlay;
    overlays.RemoveOverlay = RemoveOverlay;
    events.Register("ReelSpinnerStart", overlays.HandleReelSpinningStart);
    events.Register("ReelSpinnerDone", overlays.HandleReelSpinningDone);
    events.Register("AnticipationTriggered", overlays.HandleAnticipationTrigger);
    events.Register("FakeStartTransitionCalled", overlays.HandleStartTransitionCalled);
    events.Register("SpinStateEndCalled", overlays.HandleSpinStateEndCalled);
    return overlays;
}

void DrawSmartReelOverlay(Game& game, int reel, int count) {
    DrawSmartReelOverlay(game, reel, Cat("SmartReelIntroOverlay", count), Cat("SmartReelLoopOverlay", count));
}

void DrawSmartReelOverlay(Game& game, int reel, const std::string& intro, const std::string& loop) {
    const int layer = game.Layer("smartOverLay");
    const auto animate = [&](const std::string& movie) {
        game.Symbol->Animate(reel, 1, movie, false, layer, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    };
    animate(intro);
    // Until the intro is done the loop is not drawn; from then on both are drawn in every frame,
    // and the loop is rewound each time it ends.
    if (!game.Stage->MovieIsDone(intro)) return;
    animate(loop);
    if (game.Stage->MovieIsDone(loop)) game.Stage->RewindMovie(loop);
}

void RemoveSmartReelOverlays(SmartReelOverlays& overlays) {
    // Goes through the hook, so entries leave in the way that matches how they were added.
    // Clearing the list afterwards makes a second call, such as the next spin start's, do nothing.
    for (const Ref<SmartReelOverlay>& entry : overlays.keysPlaying) overlays.RemoveOverlay(entry);
    overlays.keysPlaying.clear();
}

bool HasSmartSound(Game& game, int reel) {
    return game.AnticipationHandler && game.AnticipationHandler->smartSound.ValueOr(reel);
}

void SwitchOverlaysThroughTheList(SmartReelOverlays& overlays) {
    // Both hooks change together. Call this after InstallSmartReelOverlays, which would otherwise
    // put the default pair back.
    overlays.AddOverlay = AddSwitched;
    overlays.RemoveOverlay = RemoveSwitched;
}

}  // namespace rw
