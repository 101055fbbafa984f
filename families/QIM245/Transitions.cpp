// The free-spin intro shows the spins won over its movie: those of the spin's first act, even when a later act triggers.
#include "common/Game.h"
#include "common/Transition/Conditions.h"
#include "common/TransitionState.h"
#include "core/Text.h"

namespace rw::QIM245 {
namespace {

std::string FirstActsSpins(Game& game) {
    const auto main = game.GameResults.find("Main");
    if (main == game.GameResults.end() || main->second.acts.empty()) return {};
    return Cat(main->second.acts[1].nextStageSpins);
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const double swap = game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0);
    game.TransitionStates["TransitionIntro"] = t.IntoBonus({t.Movie("TransitionIntro"), t.EnduringSound("TransitionIntro"),
                                                            LayoutFadingText(t, "SpinsWon", FirstActsSpins, "TRANSITION.INTRO_FONT_")},
                                                           when.AssetComplete(1), when.TimeElapsed(swap));
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM245
