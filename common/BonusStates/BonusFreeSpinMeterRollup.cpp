// The free-spin meter of the bonus, counted up one spin every 0.15 seconds to the spins awarded, on entry from the main
// stage and after every retrigger.
#include <algorithm>

#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"

namespace rw {
namespace {

// The least time between two steps; a step falls on the first frame after it has passed, so slow
// frames stretch the count.
constexpr double StepSeconds = 0.15;

void OnStateStart(FreeSpinMeterRollup& self, State*) {
    Game& game = self.game;
    self.startTime = game.Now();
    StageUtility& stage = game.Utility();
    // Attributes are built only from symbols that exist; with neither, the ShowAll below is passed
    // over.
    if (!stage.symbolAttr && !stage.VisibleSymbols.empty()) stage.BuildSymbolAttr();
    if (stage.symbolAttr) game.VisibleSymbolAttr->ShowAll();
}

std::string GetIncrementSound(FreeSpinMeterRollup&) {
    return "FSIncrement";
}

// A retrigger without awards was shown from the idle: it has no win cycle to resume.
std::string StateAfterRetrigger(FreeSpinMeterRollup& self) {
    return self.game.CurrentAct().awards.empty() ? "idle" : "winCycle";
}

// After a retrigger the award that retriggered stays drawn, held at the start of its zoom.
void Draw(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    stage.CommonRender();
    stage.DrawSymbols();
    const Ref<WinCycle> winCycle = game.States().winCycle;
    if (!stage.justRetriggered || game.TransitionPlaying || !winCycle) return;
    // Set again on each frame, so no time passes for the win cycle's animation while the meter
    // counts.
    winCycle->animateStartTime = game.Now();
    winCycle->zoomScale.reset();
    if (const host::Award* award = game.CurrentAct().awards.Find(stage.CurrentAward)) winCycle->DrawAward(*award);
}

// Runs once a frame and draws first, so the screen is kept up even while a transition holds the
// count back.
Ref<State> Count(FreeSpinMeterRollup& self) {
    Game& game = self.game;
    self.Draw();
    if (game.TransitionPlaying) return Ref<State>(self);
    StageUtility& bonus = *game.BonusUtility;
    const int total = self.GetMeterTarget();
    if (self.SnapToTarget || game.LYT.Is("PRESENTATION.FG_METER_ROLLUP_SNAP", "TRUE")) {
        bonus.totalFreeSpinsMeter = total;
        game.SystemText->Update->FGCounter();
    } else if (game.Now() > bonus.timer) {
        // The next step is timed from now, not from the missed deadline, so a long frame adds one
        // spin and not several. From 5 to 8 takes three steps with three sounds.
        bonus.timer = game.Now() + StepSeconds;
        if (bonus.totalFreeSpinsMeter < total) game.Stage->PlaySound(self.GetIncrementSound());
        bonus.totalFreeSpinsMeter = std::min(bonus.totalFreeSpinsMeter + 1, total);
        game.SystemText->Update->FGCounter();
    }
    std::string next = "invalid";
    // A full meter still waits here until MinimumDuration has passed since the state's start; zero
    // or less means no wait.
    const bool held = self.MinimumDuration > 0 && game.Now() - self.startTime <= self.MinimumDuration;
    if (bonus.totalFreeSpinsMeter >= total && !held) {
        bonus.totalFreeSpinsMeter = total;
        bonus.timer = game.Now();
        // Reading the flag also clears it, so one retrigger is answered once and Draw stops
        // showing its award.
        if (std::exchange(bonus.justRetriggered, false)) {
            next = self.StateAfterRetrigger();
            // The key stays only where the retrigger came at the very end, since it then still
            // leads out of the bonus.
            if (!EndsAfterRetrigger(game)) game.CurrentAct().nextStageKey.reset();
        } else {
            next = "idle";
        }
    }
    return self.DeriveNextState(next);
}

void Load(Game& game) {
    const Ref<FreeSpinMeterRollup> state = game.Make<FreeSpinMeterRollup>("freeSpinMeterRollup");
    // Count calls the other steps through the state's members, so replacing one of them changes
    // the count without replacing Count.
    state->exec = Count;
    state->OnStateStart = OnStateStart;
    state->GetIncrementSound = GetIncrementSound;
    state->Draw = Draw;
    state->GetMeterTarget = [](FreeSpinMeterRollup& self) { return self.game.Stage->totalSpins(); };
    state->StateAfterRetrigger = StateAfterRetrigger;
    game.BonusStates.freeSpinMeterRollup = state;
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace

// Both must hold: act 3 of 3 with 12 of 12 spins played gives true, act 2 of 3 or 11 spins played
// gives false.
bool EndsAfterRetrigger(Game& game) {
    return game.Utility().CurrentAct == game.CurrentResult().acts.size() && game.BonusStage->spinsPlayed() == game.Stage->totalSpins();
}

}  // namespace rw
