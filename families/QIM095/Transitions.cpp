// The way into the free spins is a chain of three: the intro, which swaps the stages at 1.5 s, the pick, and the reveal
// that leads to the meter roll-up. The intro shows no spin count: the pick decides it. "PickIntro" and "PickReveal" are
// there for games to name.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

constexpr double IntroSwapTime = 1.5, PickRevealTime = 2.5;

// Given as functions, so that each is rewound when its own link starts rather than when the chain does.
std::string IntroMovie(Game&) {
    return "PickIntroTransition";
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    const Ref<TransitionState> intro =
        t.IntoBonus({t.Movie(IntroMovie), t.EnduringSound(IntroMovie)}, when.AssetComplete(1), when.TimeElapsed(IntroSwapTime));
    const Ref<TransitionState> loop = t.New({t.Sound("PickBackgroundMusic", true)}, (*when.Acknowledge)(), std::nullopt);
    const Ref<TransitionState> reveal = t.IntoBonus({t.Movie("TransitionIntro")}, when.AssetComplete(1), std::nullopt);
    intro->OnStateStart.Wrap(StartIntro);
    loop->OnStateStart.Wrap(StartPickLoop);
    loop->OnStateEnd = EndPickLoop;
    // The loop's own rule: the platforms' replacements of the shared acknowledge test do not reach the pick.
    loop->Acknowledge = TouchChoices;
    intro->Chain(loop->Chain(*reveal));
    game.PickTargets.Wrap(OfferSpinsChoices);

    const Ref<TransitionState> pickIntro =
        t.IntoBonus({t.Movie("PickIntroTransition"), t.EnduringSound("PickIntroTransition")}, when.AssetComplete(1),
                    when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME", 0)));
    const Ref<TransitionState> pickReveal = t.IntoBonus({t.Movie("PickRevealAll")}, when.TimeElapsed(PickRevealTime), std::nullopt);
    for (const auto& [name, state] : {std::pair{"TransitionIntro", intro},
                                      {"PickLoop", loop},
                                      {"PickRevealAll", reveal},
                                      {"PickIntro", pickIntro},
                                      {"PickReveal", pickReveal}}) {
        state->Name = name;
        game.TransitionStates[name] = state;
    }
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
