// The intro shows the spins awarded as they stood when it began, and swaps the stages at a fixed 1.5 s.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "games/QIM154/QIM154.h"

namespace rw {
namespace {

// `game.Ext<IntroSpins>()`: the intro's text, empty until the first intro starts.
struct IntroSpins {
    std::string text;
};

void KeepSpinsAwarded(Previous<&TransitionState::OnStateStart> previous, TransitionState& self, State* lastState) {
    previous(self, lastState);
    self.game.Ext<IntroSpins>().text = FreeSpinsWon(self.game);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    // The fixed intro's swap at 1.5 s, not the layout's.
    const Ref<TransitionState> intro = FixedTransition(
        t, "TransitionIntro", true, {LayoutFadingText(t, "TranIntroFont", GetSpinsAwarded, "TRANSITION.INTRO_FONT_")}, true);
    intro->OnStateStart.Wrap(KeepSpinsAwarded);
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace

std::string GetSpinsAwarded(Game& game) {
    return game.Ext<IntroSpins>().text;
}

}  // namespace rw
