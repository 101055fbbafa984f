// Three more looping movies on the choice screen, with the family's loop.
#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

void Load(Game& game) {
    Transition& t = *game.Transition;
    TransitionState& choice = *game.TransitionStates.Slot<TransitionState>("pickBonusIntro_Loop");
    for (const char* const movie : {"PBLoop1", "PBLoop2", "PBLoop3"}) choice.Components.push_back(t.Movie(movie, true, {}, {}));
}

const Module module{"MainStates/PickBonusIntro", Load};

}  // namespace
}  // namespace rw
