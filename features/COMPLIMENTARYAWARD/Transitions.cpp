// The math screen shows the bonus's total, the award and the free games' win, and credits the award with a silent roll-up.
// The bonus-complete road credits it too, without a screen of its own, so that the award is never lost.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/COMPLIMENTARYAWARD/ComplimentaryAward.h"

namespace rw {
namespace {

// Includes the award only once CreditCompAward has run, which MathscreenStart does on entry.
std::string TotalBonusWin(Game& game) {
    return FormatAward(game, game.BonusUtility->winMeter);
}

std::string FeatureWin(Game& game) {
    return FormatAward(game, CompAwardOf(game).compAward);
}

// Takes the credited award back out of the meter: a meter of 800 with an award of 300 shows 500.
// Before the credit this would come out one award too low.
std::string FreeGamesWin(Game& game) {
    return FormatAward(game, game.BonusUtility->winMeter - CompAwardOf(game).compAward);
}

// The credited flag is read before CreditCompAward sets it, so that only the entry that really
// credits the award starts a roll-up. The bonus act's win is set to the award on every entry, if
// there is such an act.
void MathscreenStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    const Money award = CompAwardOf(game).compAward;
    const bool first = !CompAwardOf(game).credited;
    CreditCompAward(game);
    if (host::Act* const act = game.FindCurrentAct("Bonus")) act->win = award;
    if (!first) return;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(award, game.Utility().GetBet());
    // Set after Start, so that this end time and the hidden pop-up hold over whatever Start chose.
    rollup.targetTime = game.Now() + 1.5;
    rollup.drawRollupPopUp = false;
}

// The roll-up runs silently and ends without its terminator.
Ref<State> MathscreenFrame(Previous<&State::exec> previous, State& self) {
    Game& game = self.game;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    // The name is needed for the stop, so it is cleared afterwards. With both names empty, later
    // frames skip this block; until the sound is playing, the check repeats each frame.
    if (!rollup.rollupName.empty() && game.Stage->IsSoundPlaying(rollup.rollupName)) {
        game.Stage->StopSound(rollup.rollupName);
        rollup.rollupName.clear();
        rollup.rollupTermName.clear();
    }
    return previous(self);
}

// A roll-up still running when the state is left is slammed, so it does not run on into the next
// state.
void MathscreenEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    if (self.game.RollupPlayer->IsRollingUp()) self.game.RollupPlayer->Slam();
}

// Does nothing more than the wrapped start if the award was credited earlier in this bonus.
void BonusCompleteStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    CreditCompAward(self.game);
}

Ref<Component> FadedText(Transition& transition, std::string_view font, Word text, int layer) {
    return transition.Position(LayoutFadingText(transition, font, std::move(text), "TRANSITION.OUTRO_FONT_"), {0.0, 0.0}, Number(layer),
                               {});
}

// The three texts are handed over as functions, since no award exists yet when this runs. Both
// states are extended under their own names and put back in the table, so lookups by name find the
// crediting ones.
void Load(Game& game) {
    Transition& transition = *game.Transition;
    const int fromBonus = TransitionLayer(game, "TransitionFromBonus");
    const Ref<TransitionState> built = transition.FromBonus(
        {transition.Position(transition.Movie("BonusToMathscreen"), {0.0, 0.0}, Number(fromBonus), {}),
         transition.EnduringSound("BonusToMathscreen"), FadedText(transition, "TotalBonusWin", TotalBonusWin, fromBonus),
         FadedText(transition, "FeatureWin", FeatureWin, fromBonus), FadedText(transition, "FreeGamesWin", FreeGamesWin, fromBonus)},
        transition.Condition->AssetComplete(1), transition.Condition->TimeElapsed(3.0));
    const Ref<TransitionState> mathscreen = extendWithId("Mathscreen", built, "ComplimentaryAward.Mathscreen");
    mathscreen->OnStateStart.Wrap(MathscreenStart);
    mathscreen->exec.Wrap(MathscreenFrame);
    mathscreen->OnStateEnd.Wrap(MathscreenEnd);
    game.TransitionStates["Mathscreen"] = mathscreen;

    const Ref<State> complete = game.TransitionStates["BonusComplete"];
    // Without this state there would be nothing to wrap and that way out would leave the award
    // uncredited, so loading fails. It must therefore be in the table before this module loads.
    if (!complete) Fail("there is no \"BonusComplete\" transition to credit the complimentary award in");
    const Ref<State> crediting = extendWithId("BonusComplete", complete, "ComplimentaryAward.BonusComplete");
    crediting->OnStateStart.Wrap(BonusCompleteStart);
    game.TransitionStates["BonusComplete"] = crediting;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
