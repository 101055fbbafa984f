/*
 * Keeps one looping sound running across spins and ends it by a fade or a cut. Starting a spin
 * stamps the time; the idle and win-cycle wrappers compare that stamp with a layout limit on each
 * exec, and once it has passed, each further exec moves the fade on a step. The animate and bell
 * states and the roll-up player cut the loop instead, keeping its position for the next start. All
 * of this shares one ExtendedReelSpin extension, and the wrappers do nothing to the sound while it
 * is absent.
 */
#include "common/Library/ExtendedReelSpin.h"

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Scenes.h"

namespace rw {
namespace {

constexpr std::string_view Loop = "ExtendedReelSpin";
constexpr std::string_view IdleId = "ExtendedReelSpin.idle";
constexpr std::string_view WinCycleId = "ExtendedReelSpin.winCycle";

// A fading loop has its playing flag already down, so both flags must be tested.
bool Sounding(const ExtendedReelSpin& loop) {
    return loop.reelSpinSoundPlaying || loop.reelSpinFading;
}

Ref<State> CheckBeforeIdle(Previous<&State::exec> previous, State& self) {
    if (ExtendedReelSpin* const loop = ExtendedReelSpinOf(self.game)) loop->checkToStopReelSpin(self.game);
    return previous(self);
}

void CutOnStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    ExtendedReelSpin* const loop = ExtendedReelSpinOf(self.game);
    if (loop && Sounding(*loop)) loop->stopReelSpinSoundAbrupt(self.game);
    if (previous) previous(self, before);
}

// Every roll-up cuts the loop, silent or not, so the next spin resumes where the host says it stands.
void CutOnRollup(Previous<&RollupPlayer::Start> previous, RollupPlayer& self, const Money& win, const Money& bet,
                 std::optional<double> ratio) {
    if (previous) previous(self, win, bet, ratio);
    if (ExtendedReelSpin* const loop = ExtendedReelSpinOf(self.game)) loop->stopReelSpinSoundAbrupt(self.game);
}

}  // namespace

// A fading loop is brought back to full volume without a restart, and one already playing only has
// its time renewed. The saved position is used up by the exchange, so it serves one start.
void ExtendedReelSpin::startReelSpinSound(Game& game) {
    GameStage& stage = *game.Stage;
    if (reelSpinFading) {
        stage.SetSoundVolume(Loop, 1);
    } else if (!reelSpinSoundPlaying) {
        stage.PlaySound(Loop, "loop");
        if (reelSoundPosition) stage.SetSoundPosition(Loop, *std::exchange(reelSoundPosition, std::nullopt));
    }
    reelSpinFading = false;
    reelSpinSoundPlaying = true;
    timeSinceReelSpin = game.Now();
}

// Must be called repeatedly: the first call only starts the clock, later ones set the volume, and
// the last stops the loop and answers true. With a fadeLength of 2, a call 0.5 seconds in sets the
// volume to 0.75.
bool ExtendedReelSpin::stopReelSpinSound(Game& game, double fadeLength) {
    reelSpinSoundPlaying = false;
    if (!reelSpinFading) {
        reelSpinFading = true;
        reelSpinFadeTimer = game.Now();
        return false;
    }
    // A fade of no length ends on its second step.
    const double elapsed = game.Now() - reelSpinFadeTimer.value_or(game.Now());
    if (elapsed < fadeLength) {
        game.Stage->SetSoundVolume(Loop, (fadeLength - elapsed) / fadeLength);
        return false;
    }
    game.Stage->StopSound(Loop);
    reelSpinFading = false;
    // A loop that faded out fully starts from its beginning next time.
    reelSoundPosition.reset();
    return true;
}

void ExtendedReelSpin::checkToStopReelSpin(Game& game) {
    if (!Sounding(*this)) return;
    const double limit =
        limitFromLayout ? game.LYT.Number("SPINNER.REELSPIN_SOUND_TIME") : LayoutScenes(game).GetSceneInt("SPINNER", "REELSPIN_SOUND_TIME");
    if (game.Now() - timeSinceReelSpin > limit) stopReelSpinSound(game);
}

void ExtendedReelSpin::stopReelSpinSoundAbrupt(Game& game) {
    // A position already saved is kept, so a second cut before the next start cannot overwrite it.
    if (!reelSoundPosition) reelSoundPosition = game.Stage->GetSoundPosition(Loop);
    game.Stage->StopSound(Loop);
    reelSpinSoundPlaying = reelSpinFading = false;
}

ExtendedReelSpin* ExtendedReelSpinOf(Game& game) {
    return game.Utility().FindExt<ExtendedReelSpin>();
}

ExtendedReelSpin& AddExtendedReelSpin(Game& game) {
    return game.MainUtility->Ext<ExtendedReelSpin>();
}

ExtendedReelSpin& InstallExtendedReelSpinCuts(Game& game) {
    StageStates& main = game.MainStates;
    main.animate->OnStateStart.Wrap(CutOnStart);
    main.bell->OnStateStart.Wrap(CutOnStart);
    return AddExtendedReelSpin(game);
}

void InstallExtendedReelSpin(Game& game) {
    InstallExtendedReelSpinCuts(game);
    StageStates& main = game.MainStates;
    // Replaced before the wrap, so that exec is wrapped on the state that main now holds.
    main.idle = extendWithId(main.idle, IdleId);
    main.idle->exec.Wrap(CheckBeforeIdle);
    main.winCycle = extendWithId(main.winCycle, WinCycleId);
    main.winCycle->exec.Wrap(CheckBeforeIdle);
    game.RollupPlayer->Start.Wrap(CutOnRollup);
}

}  // namespace rw
