#pragma once

#include "common/Library/Reel.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"

// The NEROWICK presentation pack: a deeper landing bounce, a random screen shake ("Precog") that holds the reels spinning
// before a spin that pays well, its own roll-up tiers and celebrations, and its own flow of the win into the meters.
namespace rw {

// `game.Ext<NerowickGame>().precog`: the shake. Everything that shakes adds the offsets, whole pixels, 0 at rest.
struct Precog : Kind<Precog> {
    using Kind::Kind;

    int xOffset = 0, yOffset = 0;
    // The direction of the shake in progress on each axis, +1 or -1, and its peak.
    int xDir = 1, yDir = 1;
    double targetX = 0, targetY = 0;
    bool started = false, done = false;
    // Moving back towards 0.
    bool resetting = false;
    // The shake ran its time out, so its sound plays on.
    bool trailSound = false;
    // When the current half shake began; when the whole shake ends; seconds of one shake, out and back.
    double StartTime = 0, targetTime = 0, timePerShake = 0;

    HOOK(Init, void());
    HOOK(Start, void());
    HOOK(Slam, void());
    HOOK(GetDirection, int());
    // One frame of the shake.
    HOOK(DoPrecog, void());
};

struct NerowickGame {
    Ref<Precog> precog;
    // The meters' interface has been initialised by the pack's update.
    bool Initialized = false;
};

inline Precog& PrecogOf(Game& game) {
    return *game.Ext<NerowickGame>().precog;
}

// What the standard spinner adds: `spinner.Ext<NerowickSpinner>()`.
struct NerowickSpinner {
    // This spin's start chose to shake.
    bool precogTriggered = false;
};

// The reel library's drawer before the shake's: `reel.Ext<NerowickReel>()`.
struct NerowickReel : Extension<Reel> {
    HOOK(OrigDrawSymbol, DrawnSymbol(int symbol, int reel, int segment, double x, double y, double symbolOffset, bool noClip));
};

// The main award parsing's HandleAnimate before the pack's, which the bonus stage's copy keeps:
// `parseAwards.Ext<NerowickParseAwards>()` of `MainUtility`.
struct NerowickParseAwards : Extension<ParseAwards> {
    HOOK(common_HandleAnimate, void(ParseAwards::Awards& awards));
};

// What the phone's meters add: `ui.Ext<NerowickUI>()` of `Platform->UI`.
struct NerowickUI : Extension<PlatformUI> {
    // Post roll-up holds the credits meter: in the bonus, and from an act that leads into it.
    HOOK(IsPostRollupActive, bool());
};

// The stage in play has a result with its current act.
bool GameResultsExists(Game& game);

}  // namespace rw
