// The transition into the free spins is the three-way choice: its reveal shows the chosen sign. A press is tested against
// all three areas, so where areas overlap each that holds it is sent and the last stands.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM001/QIM001.h"

namespace rw {
namespace {

// By the choice, from 1.
constexpr std::array<std::string_view, 3> Signs{"X", "Plus", "Square"};
constexpr std::array<std::string_view, 3> SignSounds{"Cross", "Plus", "Square"};

std::string_view Sign(Game& game, const std::array<std::string_view, 3>& names) {
    const int choice = game.MainUtility->pickChoice;
    return choice >= 1 && choice <= 3 ? names[choice - 1] : std::string_view();
}

std::string RevealMovie(Game& game) {
    return Cat("TransitionOutro", Sign(game, Signs));
}

std::string RevealSound(Game& game) {
    return Cat(Sign(game, SignSounds), "Outro");
}

void Load(Game& game) {
    BuildChoiceChain(game, {.introMovie = "TransitionIntro",
                            .introSound = "TransitionIntro",
                            .loopMovie = "TransitionLoop",
                            .loopSound = "TransitionLoop",
                            .revealMovie = RevealMovie,
                            .revealSound = RevealSound,
                            .holdAct = true,
                            .everyAreaHolding = true});
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
