#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"
#include "core/Maybe.h"
#include "host/Results.h"

namespace rw {

struct SpecialFunction;

// `spin` of the main states; the bonus spin is a copy of it. Runs while the reels spin towards the current act's stops,
// then chooses where the act's presentation goes. Its spin sound's name, index and slam flag are its `Ext<SpinSound>()`
// (common/ReelSpinSound.h), which the reel-spin sound reads.
struct Spin : Kind<Spin, State> {
    using Kind::Kind;

    HOOK(WasSlammed, bool());
    // Sets the spin sound's volume to (duration - elapsed) / duration.
    HOOK(FadeOutReelSpin, void(double duration, double elapsed));
    // Once the reels have stopped: the state that presents the act.
    HOOK(DetermineNextState, std::string());
    HOOK(HasAwards, bool());
    HOOK(HasMoreActs, bool());
    // The state that award parsing would choose for the act as the host ordered it, with no preparation.
    HOOK(peekParseAwards, std::string());
    // Turns the act's capture win into an award.
    HOOK(GrabCaptureWins, void());
    HOOK(ReplayCheck, bool());
    HOOK(ReplayReelsNeedSetting, bool());
    HOOK(CheckReelsForReplay, bool());
    HOOK(SpinBegin, void());
    // The reels have stopped: a slammed spin's sound stops there, unless the layout fades it on a slam.
    HOOK(EndSlammedSound, void());
    HOOK(HandleSpinFadeSound, void());
    // Called with finish act's answer when an act without awards leads to the next act.
    HOOK(ReturnToSpin, void(std::string_view next));
    HOOK(GetSpinDuration, double());
    HOOK(GoToIdle, void());
    // Given by the layers that rewrite an act's awards before they are parsed; the main state's serves both stages.
    HOOK(ModifyAwardList, void(List<host::Award>& awards));

    // When the player last slammed the reels.
    double SlamTime = 0;
    // A replay moves the reels to the act's previous stops first; the main state's serves both stages.
    bool replaySpin = false;
    Maybe<double> SpinStartTime;
    // The spin duration that the last sound fade was set up with.
    Maybe<double> Duration;
    // Waiting for the underscore's next beat once the reels are done: the beat seen then (0 before), and its length.
    Maybe<bool> waitForBeat;
    Maybe<int> curBeat;
    Maybe<double> mspb;
    // Restarts in place so far: layers that each restart after the earlier ReturnToSpin then restart once between them.
    int restartsInPlace = 0;
};

// How the spin sound's fade treats the sound: the fade may keep the name that plays when it first fades, so that a later
// spin's sound is not faded by it, and may leave the silent sound playing.
struct SpinFadeRule {
    bool captureSound = false;
    bool stopWhenSilent = true;
    // The name to fade, fixed as the fade is set up, where the spin's sound is chosen before its reels start.
    Maybe<std::string> sound;
};
// The framework's HandleSpinFadeSound under a rule: from FADE_OUT_START to FADE_OUT_END of the spin's duration (fractions of
// SOUND.SPIN_SOUND), the spin sound's volume falls to 0 on the stage it began on; nothing when the sound trails (TRAIL).
void FadeSpinSound(Spin& self, const SpinFadeRule& rule = {});
// The fade itself, an entry of the per-frame list: from the time `start` over `length` seconds, on the stage current now.
// It takes itself off the list once the sound is silent; a holder may take it off sooner.
Ref<SpecialFunction> AddSpinSoundFade(Game& game, double start, double length, const SpinFadeRule& rule = {});

// On a stage of independent reels: whether any cell of the current act's picture before the replay (its prevStops) shows
// another stop than the same cell of the previous act's independentStops; an Error where either record is missing.
bool IndependentCellsDiffer(Game& game, const host::Act& previous);

// Starts the spin state again without a change of state, as the state machine would on entering it: for the next act of a
// spin after an act without awards, when finish act names the spin state itself.
void RestartSpinInPlace(Spin& spin);
// A wrapper of ReturnToSpin for the layers whose acts follow one another in the spin state: the earlier body, then the restart
// when finish act names the spin state and the earlier body did not restart already. `spin.ReturnToSpin.Wrap(ReturnToSpinInPlace)`.
void ReturnToSpinInPlace(Previous<&Spin::ReturnToSpin> previous, Spin& spin, std::string_view next);

}  // namespace rw
