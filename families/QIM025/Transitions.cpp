// The intro into the free spins shows the spins won, fixed as it starts, and swaps the stages at 1.5 s.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM025/QIM025.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

std::string BonusSpins(Game& game) {
    return std::to_string(game.TransitionStates["TransitionIntro"]->Ext<QIM025Intro>().BonusSpins);
}

// The main stage's act is the one that led here.
void FixBonusSpins(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    const host::Act* const act = game.FindCurrentAct("Main");
    self.Ext<QIM025Intro>().BonusSpins = act ? act->nextStageSpins : 0;
    previous(self, last);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie("TransitionIntro"), LayoutFadingText(t, "FreeSpinNo", BonusSpins, "TRANSITION.INTRO_FONT_"),
                     t.EnduringSound("TransitionIntro")},
                    when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->Ext<QIM025Intro>();
    intro->OnStateStart.Wrap(FixBonusSpins);
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
