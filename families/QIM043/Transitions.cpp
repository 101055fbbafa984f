// The intro shows the awarded free spins as a text that fades in and out over its movie; the other transitions are the
// framework's.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

constexpr double SwapTime = 1.5;

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro = t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"),
                                                    LayoutFadingText(t, "SpinsAwarded", Word(AwardedSpins), "TRANSITION.INTRO_FONT_")},
                                                   when.AssetComplete(1), when.TimeElapsed(SwapTime));
    intro->OnStateStart.Wrap(KeepAwardedSpins);
    game.TransitionStates["TransitionIntro"] = intro;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
