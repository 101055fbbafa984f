// The cabinet's end of the win cycle: it asks to finish the act as soon as the presentation is done whenever another bet can be
// paid, hands the fortune game back to its stake pick after the last feature spin, and has its own celebration and dim.
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

bool InFortune(Game& game) {
    return Fortune(game).inFortuneSpin;
}

int ActCount(Game& game) {
    const auto results = game.GameResults.find(game.StageName());
    return results == game.GameResults.end() ? 0 : results->second.acts.size();
}

bool IsNotLastSpin(State& self) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int freeSpinsLeft = game.InBonus() ? game.BonusUtility->totalFreeSpinsMeter - stage.spinsPlayed() : 0;
    const bool moreActs = game.Utility().CurrentAct < ActCount(game) && !InFortune(game);
    return (game.InBonus() || moreActs) && (!game.InBonus() || freeSpinsLeft > 0);
}

bool ShowedLastAct(State& self, std::string_view) {
    Game& game = self.game;
    return !game.InBonus() && game.Utility().CurrentAct >= ActCount(game);
}

bool Initiated(Game& game, bool downward) {
    return downward || game.Platform->Input->SpinPressed() || game.Platform->Input->Ext<PrototypeInput>().SlamToExplode ||
           game.Autoplay->SpinsRemaining > 0 || GaffeHeld(game);
}

bool ShouldTransitionStates(WinCycle& self, std::string_view name, bool downward) {
    Game& game = self.game;
    const bool cycling = name == "winCycle" || name == "invalid" || (InFortune(game) && name == "returnFromBonusWinCycle");
    if (!cycling) return false;
    const bool initiated = Initiated(game, downward);
    const bool payable = game.MainUtility->credits >= game.Utility().GetBet();
    const bool presented = game.Utility().allAwardsShown && !game.RollupPlayer->IsRollingUp();
    return (initiated || payable || self.Ext<FernwickWinCycle>().IsNotLastSpin()) && (presented || initiated);
}

std::string Finish(WinCycle& self, std::string_view proposed, bool downward) {
    Game& game = self.game;
    // In a fortune run a press hands over only while feature spins remain; the bonus goes on once its awards are shown.
    return EndPrototypeWinCycle(self, proposed, downward, [&] {
        const bool pressed = game.Autoplay->SpinsRemaining > 0 || game.Platform->Input->SpinPressed();
        return (pressed && (!InFortune(game) || self.Ext<FernwickWinCycle>().IsNotLastSpin())) ||
               (game.InBonus() && game.BonusUtility->allAwardsShown);
    });
}

bool BonusEnds(Game& game, std::string_view next) {
    return (next == "Mathscreen" || next == "BonusComplete") &&
           game.Ext<FortuneSpin>().currentFeature.find("FortuneBonus") != std::string::npos;
}

Ref<State> DeriveNextState(State& state, std::string_view proposed) {
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    std::string next = Finish(self, proposed, PlayerSwipedDown(game));
    UpdateGaffeMenu(game);
    if (next == "invalid") next = "winCycle";
    if (InFortune(game)) {
        const bool shown = game.Utility().allAwardsShown || game.Platform->Input->SpinPressed();
        const bool lastAct = self.Ext<FernwickWinCycle>().ShowedLastAct(next);
        // A bonus won on the last feature spin is played first; the stake pick follows it.
        const bool transitionDue = game.CurrentAct().nextStageKey.has_value() && !BonusEnds(game, next);
        if (((shown && lastAct) || BonusEnds(game, next)) && !transitionDue) next = HandBackToStakePick(game);
    }
    // The stake is fixed for a fortune game: a bet key there would end its run of feature spins half-way.
    if (next == "winCycle" && !game.TransitionPlaying && !game.CurrentTransition && !InFortune(game) && self.RoundAtRest()) {
        if (game.Bet->CheckLineChange()) {
            next = "paylineSelect";
        } else if (game.Bet->Ext<FernwickBet>().CheckFortuneSpin()) {
            game.Print("start fortune spin");
            next = "fortuneSpinIntro";
            game.Print("nextState: {}", next);
        }
        game.Bet->CheckLevelChange();
    }
    return game.SlotState->DeriveNextState(state, next);
}

void DoCelebration(Previous<&WinCycle::DoCelebration> previous, WinCycle& self) {
    Game& game = self.game;
    const int layer = game.Layer("Celebration");
    game.Slot->DrawSprite("Rollup_PopUp", 0, 0, layer, std::nullopt, nullptr, 1, 1);
    game.Slot->DrawString("Rollup_PopUp_Font", game.Platform->UI->Ext<PrototypeUI>().Win.ToText(), 0, 0, layer, Align::Center, std::nullopt,
                          1, 1);
    previous(self);
}

void DimNonWinningSymbols(WinCycle& self) {
    Game& game = self.game;
    game.Platform->UI->DrawDimOnReelArea(game.Layer("ReelFade"));
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = game.MainStates.winCycle;
    if (!winCycle) return;
    winCycle->DeriveNextState = DeriveNextState;
    winCycle->ShouldTransitionStates = ShouldTransitionStates;
    winCycle->DoCelebration.Wrap(DoCelebration);
    winCycle->DimNonWinningSymbols = DimNonWinningSymbols;
    winCycle->TransitionCallback = DrawStateBeneath;
    winCycle->Ext<FernwickWinCycle>().IsNotLastSpin = IsNotLastSpin;
    winCycle->Ext<FernwickWinCycle>().ShowedLastAct = ShowedLastAct;
    // The bonus win cycle takes this one's exit when its own overrides load, and needs the same tests of the last spin.
    if (const Ref<WinCycle> bonus = game.BonusStates.winCycle) {
        bonus->Ext<FernwickWinCycle>().IsNotLastSpin = IsNotLastSpin;
        bonus->Ext<FernwickWinCycle>().ShowedLastAct = ShowedLastAct;
    }
}

const Module module{"Platform/Prototype/Publisher/FERNWICK/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
