// The free games reveal through the main stage's very objects; a game without a reveal state of its own gets none.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    for (const std::string_view name : {"revealIntro", "revealLoop", "revealExplode"})
        if (const Ref<State> state = game.MainStates.Find(name)) game.BonusStates[name] = state;
}

const Module module{"BonusStates/BonusReveal", Load};

}  // namespace
}  // namespace rw
