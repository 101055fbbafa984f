#pragma once

#include <optional>

#include "common/Game.h"
#include "core/Maybe.h"

namespace rw {

// One looping reel-spin sound that carries on across the main stage's spins: a win cuts it and keeps its place, the next spin
// resumes it there, and a player who stops spinning longer than the layout's idle limit hears it fade out and forgotten.
// It lives in `Ext<ExtendedReelSpin>()` of the main stage utility alone, so every hook does nothing in the bonus stage.
struct ExtendedReelSpin {
    bool reelSpinSoundPlaying = false;
    bool reelSpinFading = false;
    // The clock at the last start request.
    double timeSinceReelSpin = 0;
    // The clock at which the current fade began.
    Maybe<double> reelSpinFadeTimer;
    // Where an abrupt stop cut the loop, in milliseconds.
    Maybe<double> reelSoundPosition;
    // The idle limit is the typed layout's SPINNER.REELSPIN_SOUND_TIME, which may have a fraction, rather than the scene's
    // whole number.
    bool limitFromLayout = false;

    // Starts, resumes or keeps the loop.
    void startReelSpinSound(Game& game);
    // One step of the fade-out over `fadeLength` seconds: the first call begins it, the one that finds it complete stops
    // the loop and answers true.
    bool stopReelSpinSound(Game& game, double fadeLength = 0.5);
    // The per-frame test: one fade step once the idle limit has passed since the last start.
    void checkToStopReelSpin(Game& game);
    // Cuts the loop at once and keeps its place, unless one is kept already.
    void stopReelSpinSoundAbrupt(Game& game);
};

// The current stage's loop; null where the stage utility carries none.
ExtendedReelSpin* ExtendedReelSpinOf(Game& game);

// Gives the main stage the loop alone, for a game that drives it by its own events.
ExtendedReelSpin& AddExtendedReelSpin(Game& game);

// Gives the main stage the loop, and the idle, win-cycle, animate, bell and roll-up hooks that drive it. A game's spin start
// calls `startReelSpinSound` of `ExtendedReelSpinOf` itself.
void InstallExtendedReelSpin(Game& game);
// Only the loop and the cuts as animate and the bell begin, for a game whose own states call the check and the start.
ExtendedReelSpin& InstallExtendedReelSpinCuts(Game& game);

}  // namespace rw
