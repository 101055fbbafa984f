// The social publisher's end of the win cycle, in both stages: a spin press, a downward swipe, autoplay or the end of the
// awards finish the act; a level-up reached or a big win interrupts it for the pop-ups; a spin fully presented tells the host.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Decides how the win cycle is left. WinCycleExit carries a state name through the steps:
// ShouldTransitionStates says whether the act may finish, Leave finishes it, Stay answers the
// gaffe button and the paytable, and HandleLevelUp may divert to "levelUp". The host report, the
// tournament step and SpinComplete then follow from the resulting name, so the order of the steps
// matters. Two names are special: "wait" means that a new bet is asked for, and "invalid" is
// turned back into the cycle's own name.
bool Autoplaying(Game& game) {
    return game.Autoplay->SpinsRemaining > 0;
}

// No minimum length applies in the win cycle.
bool DownwardSwipe(Game& game) {
    StageUtility& stage = game.Utility();
    if (Autoplaying(game) || !game.SWIPE_DATA || stage.flags.gaffes || stage.flags.replays) return false;
    const host::Swipe& swipe = *game.SWIPE_DATA;
    game.Print("SWIPE_DATA from ({}, {}) to ({}, {})", swipe.startX, swipe.startY, swipe.endX, swipe.endY);
    // Only the start has to lie in the reel area, and a move from y 300 to 301 is enough.
    return swipe.startY < swipe.endY && PointInRect({swipe.startX, swipe.startY}, game.Platform->Settings->reelArea);
}

bool ShouldTransitionStates(WinCycle& self, std::string_view proposed, bool downward) {
    Game& game = self.game;
    // A proposal of any other state stands as it is; only staying or "invalid" can finish the act
    // here.
    if (proposed != self.Name && proposed != "invalid") return false;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    // The player's press or swipe counts even during a roll-up; each of the ways below waits until
    // it is over.
    if (downward || SpinOrSlam(game)) return true;
    if ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) return true;
    if (game.Utility().allAwardsShown && !rolling) return true;
    const double delay = game.LYT.Number("SPINNER.AUTO_PLAY_DELAY", 0);
    const WinCycle& stageCycle = *game.StageState(&StageStates::winCycle);
    // A negative end time means that no roll-up end is recorded yet. With an end at 2000 and a
    // delay of 500, autoplay goes on at 2501, not at 2500.
    return Autoplaying(game) && !rolling && stageCycle.rollupEndTime >= 0 && game.Now() - stageCycle.rollupEndTime > delay;
}

bool NoAlternative(WinCycle&) {
    return false;
}

std::optional<std::string> NoState(WinCycle&) {
    return std::nullopt;
}

void StopWinningLoop(WinCycle& self) {
    Game& game = self.game;
    const std::optional<int> highest = game.Utility().highestWin;
    // Without a highest win there is no symbol type to look a loop up by.
    if (!highest) return;
    const std::string loop = self.GetLoopSoundForSymbolType(*highest);
    if (game.Stage->IsSoundPlaying(loop)) game.Stage->StopSound(loop);
}

// The act's win; on the way back from a bonus, the bonus win meter.
Money ActWin(State& self) {
    Game& game = self.game;
    return game.MainUtility->returnFromBonus ? game.BonusUtility->winMeter : (*game.Utility().parseAwards).ComputeWin();
}

std::string HandleLevelUp(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    // Set ahead of every return. Stay reads it earlier in the same exit, so a paytable request
    // held back by it can be answered on a later call.
    game.UI_ACTIVE = true;
    LevelUpPopup* popup = LevelUpPopups(game);
    MetaGame& meta = *game.MetaGame;
    // Without a level-up state to show them in, the level-ups count as shown, so that the act can end.
    if (!popup) {
        if (LevelUpPending(&meta)) {
            meta.LevelUpStart();
            meta.LevelUpEnd();
        }
        return std::string(next);
    }
    const Money win = self.Ext<WinValue>().GetWinValue();
    const Money bet = game.Utility().GetBet();
    // A win of 50 on a bet of 2 gives 25, which reaches a threshold of 20; a zero bet gives 0
    // instead of a division by zero.
    const Money ratio = bet > 0 ? win / bet : Money(0);
    const bool bigWin =
        game.StageName() == "Main" && ratio >= popup->BigWinThreshold && !meta.Tournament.IsEnabled && !popup->BigWinPopupDone;
    if (!(LevelUpPending(&meta) || bigWin)) return std::string(next);
    StopWinningLoop(self);
    // A level-up alone leaves the big-win fields untouched. When both are due, one "levelUp" state
    // serves them.
    if (bigWin) {
        popup->showBigWinPopup = true;
        popup->BigWinAmount = win;
        popup->IsBigWin = true;
        popup->returnFromBonus = false;
    }
    return "levelUp";
}

bool IsPresentationComplete(WinCycle& self, std::string_view next) {
    Game& game = self.game;
    return game.StageName() == "Main" && MainActIsLastWithoutNextStage(game) && next == "winCycle" && PresentationReported(game) &&
           !game.RollupPlayer->IsRollingUp();
}

std::string Leave(WinCycle& self, bool downward) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    // A layer can take over the finish through these two hooks; an empty answer becomes "invalid",
    // which WinCycleExit treats as staying.
    if (self.FinishActAlternativeCheck()) return self.FinishActAlternative().value_or("invalid");
    // Autoplay and free spins count like a press, since nobody has to press there.
    const bool user = Autoplaying(game) || game.InBonus() || game.Platform->Input->SpinPressed() || downward;
    std::string next = (*stage.finishAct)(user);
    // Only a new bet goes past this line, so the sound and the autoplay count belong to bets: 10
    // spins left become 9 when the bet is asked for, not when it ends.
    if (next != "wait") return next;
    game.Slot->PlaySound("ReBet");
    game.Platform->SWIPE_TO_SPIN = downward;
    if (!game.InBonus() && Autoplaying(game)) {
        --game.Autoplay->SpinsRemaining;
        game.Print("Autoplay spins remaining: {}", game.Autoplay->SpinsRemaining);
    }
    return next;
}

// Changes next only for the paytable. A press on the gaffe button uses up the call, and a pending
// paytable request then waits for the next one.
void Stay(Game& game, std::string& next) {
    StageUtility& stage = game.Utility();
    if (game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().gaffeButton) && !stage.flags.gaffes) {
        stage.flags.gaffes = true;
        return;
    }
    if (!game.UI_ACTIVE || !game.PENDING_PAYTABLE_STATE_REQUEST) return;
    game.PENDING_PAYTABLE_STATE_REQUEST = false;
    // A request while the spin has more to show is dropped.
    if (!MainActIsLastWithoutNextStage(game)) return;
    game.Platform->UI->DrawDimOverlay(game.LYT.Int("LAYERS.Paytable", 0));
    game.PAYTABLE_INDEX = 1;
    next = "paytable";
}

Ref<State> WinCycleExit(State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    const MetaGame& meta = *game.MetaGame;
    // Read once and passed on, so that the decision to finish and the finish itself agree on the
    // swipe.
    const bool downward = DownwardSwipe(game);
    std::string next(proposed);
    if (self.ShouldTransitionStates(proposed, downward)) next = Leave(self, downward);
    if (next != "wait" && !Autoplaying(game)) Stay(game, next);
    const Area& spinButton = game.Platform->Settings->Ext<MobileSettings>().spinButton;
    const Point mouse = game.Input->GetMouseCoords();
    // The gaffe update is held off while the left button is down on the spin button.
    if (!(game.Input->GetMouseButton(MOUSE_LEFT) && PointInRect(mouse, spinButton))) game.Gaffe->Update();
    // A roll-up still counting holds the pop-ups while the player stays.
    // A new bet already asked for ("wait") is not put off for the level-ups, whose pop-ups the next win cycle shows.
    if (!meta.Tournament.IsEnabled && next != "wait" && (!game.RollupPlayer->IsRollingUp() || (next != self.Name && next != "invalid")))
        next = self.HandleLevelUp(next);
    if (next != self.Name) game.MetaGame->WinCycleEnd();
    // From here on, staying has one name, and the checks below need to compare with self.Name
    // only.
    if (next == "invalid") next = self.Name;
    if (self.IsPresentationComplete && self.IsPresentationComplete(next)) ReportPresentationComplete(game, true);
    // Comes after the completion check, which expects the win cycle's name and would fail on
    // "paylineSelect".
    if (next == self.Name && !game.TransitionPlaying && !game.CurrentTransition && game.MainUtility->BetLevelChanged && self.RoundAtRest())
        next = "paylineSelect";
    const bool actEnds = !CurrentActHasNextStage(game);
    // A tournament step is due when the cycle rests at the end of the act or hands over to the
    // return from a bonus, in both cases with the awards shown and the roll-up over.
    if (meta.Tournament.IsEnabled && game.StageName() == "Main" && game.MainUtility->allAwardsShown && !game.RollupPlayer->IsRollingUp() &&
        ((next == self.Name && actEnds) || next == "returnFromBonusWinCycle"))
        TournamentStep(game, 3);
    if (next == self.Name && actEnds && !game.InBonus()) game.SpinComplete = true;
    return game.SlotState->DeriveNextState(state, next);
}

void WinCycleEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    // The pop-ups only interrupt the cycle, so going to "levelUp" does not withdraw the report.
    if (!IsNamed(next, "levelUp")) ReportPresentationComplete(self.game, false);
    previous(self, next);
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->OnStateStart.Wrap(MetaGameWinCycleStart);
    winCycle->OnStateEnd.Wrap(WinCycleEnd);
    // Start and end are wrapped and keep their earlier bodies; the exit is replaced outright, so
    // no earlier exit runs.
    winCycle->DeriveNextState = WinCycleExit;
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->FinishActAlternativeCheck = NoAlternative;
    winCycle->FinishActAlternative = NoState;
    winCycle->HandleLevelUp = HandleLevelUp;
    winCycle->Ext<WinValue>().GetWinValue = ActWin;
    winCycle->IsPresentationComplete = IsPresentationComplete;
    // Without a level-up state or host scenes both thresholds keep the values they had.
    if (LevelUpPopup* popup = LevelUpPopups(game); popup && game.host.scenes) {
        popup->BigWinThreshold = Money::FromNumber(game.host.scenes->GetSceneFloat("BIGWIN_POPUP_DATA", "BIGWIN_THRESHOLD"));
        popup->BonusWinThreshold = Money::FromNumber(game.host.scenes->GetSceneFloat("BIGWIN_POPUP_DATA", "WIN_THRESHOLD"));
    }
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
