#pragma once

#include "common/Library/Spinner.h"
#include "common/Library/TumbleReel.h"
#include "core/List.h"

namespace rw {

// The older generation's reel tumbler, `ReelSpinner` of a tumbling stage: the first act of a spin drops its whole picture in
// from a window's height away; each later one closes up the cells that the act before popped and drops new symbols in behind.

// `game.Ext<OlderTumblerState>()`: the tumbler's records, one per reel, which the reel library moves and draws.
struct OlderTumblerState {
    // Seconds between neighbouring symbols.
    double segDelay = 0;
    List<Ref<SpinRecord>> reels;
    // Shaped as the anticipation record that the intelligent symbols fill: which reels play their bonus-stop sound.
    Ref<AnticipationHandler> SmartSoundHandler;

    TumbleReel& Reel(int reel) { return reels[reel]->As<TumbleReel>(); }
};

// `SmartSoundHandler.Ext<LineTriggeredSmartSound>()`: a reel's bonus-stop sound plays only where an active payline runs through
// the bonus symbols landed so far.
struct LineTriggeredSmartSound {
    bool lineTriggeredBonus = false;
};

struct OlderTumblerInit : Kind<OlderTumblerInit, SpinnerInit> {
    using Kind::Kind;

    HOOK(TumblerState, void());
    HOOK(SmartSoundHandler, void());
    // Gives every reel record its landing operation.
    HOOK(OnTumbleDone, void());
};

// `Start` of the tumbler, with the pops of the act before, or none for a fresh tumble.
struct OlderTumblerStart : Kind<OlderTumblerStart, SpinnerStartStep> {
    using Kind::Kind;

    OlderTumblerInit& init() const { return Init->As<OlderTumblerInit>(); }

    HOOK(TumblerStart, void(const Grid<bool>* pops));
    HOOK(SmartSoundHandlerStart, void());
    HOOK(DoFreshTumble, void());
    HOOK(DoMoreTumble, void(const Grid<bool>& pops));
    // "RefreshLayout": re-reads the layout at once while every reel rests, else marks it for the next start.
    GAME_HOOK(Refresh, void(const EventArgs& event));
};

// `game.ReelTumbler` of the older base.
struct OlderReelTumbler : Kind<OlderReelTumbler, Spinner> {
    using Kind::Kind;

    OlderTumblerStart& start() const { return Start->As<OlderTumblerStart>(); }

    // A layout refresh came while the reels tumbled; the next start takes it.
    bool RefreshLayout = false;
    // Whether "BonusStop<r>" plays for a reel r from 1 to `numReels`.
    HOOK(SmartSoundPlaying, bool(int numReels));
};

}  // namespace rw
