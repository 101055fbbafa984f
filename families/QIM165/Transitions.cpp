// The transitions into and out of the free games: each ends with its first movie and swaps the stages at 1.5 s. The intro
// shows the free spins won and starts the bonus with no transform; both ways back show the main reels' transform again.
#include <string>

#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

// Taken once as the intro starts: the text outlasts the swap to the bonus results.
void KeepSpinsWon(Previous<&State::OnStateStart> previous, State& self, State* previousState) {
    previous(self, previousState);
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct("Main");
    game.NEXT_STAGE_SPINS = act ? act->nextStageSpins : 0;
}

std::string SpinsWon(Game& game) {
    return std::to_string(game.NEXT_STAGE_SPINS);
}

void EmptyBonusTable(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    Transforms(*self.game.BonusUtility).transformTable.clear();
}

// The swap has made the main stage current and rebuilt its symbol attributes.
void ReapplyMainTransform(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    previous(self);
    Game& game = self.game;
    if (game.StageName() == "Main") ApplyTransform(game);
}

}  // namespace

void MakeFreeGameTransitions(Game& game, bool liveFades) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const auto text = [&](std::string_view font, Word shown, bool outro) {
        return liveFades ? LiveFadingText(t, font, std::move(shown), outro)
                         : LayoutFadingText(t, font, std::move(shown), outro ? "TRANSITION.OUTRO_FONT_" : "TRANSITION.INTRO_FONT_");
    };
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie("TransitionIntro"), text("IntroTrans", SpinsWon, false), t.EnduringSound("TransitionIntro")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(KeepSpinsWon);
    intro->SwapStages.Wrap(EmptyBonusTable);
    game.TransitionStates["TransitionIntro"] = intro;

    const Ref<TransitionState> mathscreen =
        t.FromBonus({t.Movie("BonusToMathscreen"), text("TotalBonusWin", TotalBonusWin, true), t.EnduringSound("BonusToMathscreen")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    mathscreen->SwapStages.Wrap(ReapplyMainTransform);
    game.TransitionStates["Mathscreen"] = mathscreen;

    const Ref<TransitionState> complete =
        t.FromBonus({t.Movie("BonusComplete"), t.EnduringSound("BonusComplete")}, when.AssetComplete(1), when.TimeElapsed(SwapTime));
    complete->SwapStages.Wrap(ReapplyMainTransform);
    game.TransitionStates["BonusComplete"] = complete;
}

namespace {

void Load(Game& game) {
    MakeFreeGameTransitions(game, false);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
