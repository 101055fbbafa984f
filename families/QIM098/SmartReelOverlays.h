#pragma once

#include "common/Game.h"
#include "common/Library/Events.h"

// The smart-reel overlays of the family's games: each reel that lands the bonus symbol while a bonus is still possible shows
// a numbered overlay movie over its top cell, the first such reel of the spin 1, the next 2, and so on; once anticipation
// has started, "AnticipationLoop" loops. Both end with the main spin state, except that three overlays (the trigger) stay
// until the transition into the bonus starts. A game installs it from its module `ReelSpinner`.
namespace rw {

// One reel's overlay, an entry of the per-frame list: "SmartReelIntroOverlay<n>" over the reel's top cell, then its loop
// "SmartReelLoopOverlay<n>" over it, n being the entry's BonusSymbolCount.
struct SmartReelOverlay : Kind<SmartReelOverlay, SpecialFunction> {
    using Kind::Kind;
    int reel = 1;
    int BonusSymbolCount = 1;
    // Of an overlay switched through the list (SwitchOverlaysThroughTheList): it draws while set.
    bool enablecondition = false;
};

// `game.Ext<SmartReelOverlays>()`: one set for both stages, reset at every spin start. The handlers are on the event bus as
// bodies: a game that replaces one unregisters the old body from its event and registers the new one.
struct SmartReelOverlays : Extension<Game> {
    // The smart reels that have come to rest in the spin.
    int BonusSymbolCount = 0;
    bool anticipationstart = false;
    // The overlay entries that the spin put in the per-frame list, held as themselves: a place in the list moves as other
    // entries go.
    List<Ref<SmartReelOverlay>> keysPlaying;

    // "ReelSpinnerStart", "ReelSpinnerDone" (p1 the reel), "AnticipationTriggered" (p1 the reel), "FakeStartTransitionCalled"
    // and "SpinStateEndCalled".
    GAME_HOOK(HandleReelSpinningStart, void(const EventArgs& event));
    GAME_HOOK(HandleReelSpinningDone, void(const EventArgs& event));
    GAME_HOOK(HandleAnticipationTrigger, void(const EventArgs& event));
    GAME_HOOK(HandleStartTransitionCalled, void(const EventArgs& event));
    GAME_HOOK(HandleSpinStateEndCalled, void(const EventArgs& event));
    // Whether the reel that came to rest gets an overlay: by default, its spin record's `smartReel`.
    GAME_HOOK(IsSmartReel, bool(int reel));
    // Whether a reel's coming to rest is heard at all, for an overlay or the anticipation loop; absent, always.
    GAME_HOOK(shouldDoSmartOverlay, bool(int reel));
    // Puts a new overlay in the per-frame list, and takes one off it: by default it runs on every frame in between.
    GAME_HOOK(AddOverlay, void(const Ref<SmartReelOverlay>& entry));
    GAME_HOOK(RemoveOverlay, void(const Ref<SmartReelOverlay>& entry));
};

// Makes the family's events and registers the overlay handlers for them and for the spinner's.
SmartReelOverlays& InstallSmartReelOverlays(Game& game);

// The reels that the anticipation handler marked for a smart sound as the spin started. Unlike `smartReel`, this holds
// where progressive symbols replaced on the reels kept the spinner from making the reel smart.
bool HasSmartSound(Game& game, int reel);

// Overlays that draw while switched on: each is switched on through the list as it is added, and switched off through it,
// which also empties its slot there and leaves every other entry at its key.
void SwitchOverlaysThroughTheList(SmartReelOverlays& overlays);

// Draws the overlay numbered `count` over the reel's top cell, the intro holding its last frame under the looping loop.
void DrawSmartReelOverlay(Game& game, int reel, int count);
// The same with the intro and the loop named.
void DrawSmartReelOverlay(Game& game, int reel, const std::string& intro, const std::string& loop);

// Takes the spin's overlays off the per-frame list.
void RemoveSmartReelOverlays(SmartReelOverlays& overlays);

}  // namespace rw
