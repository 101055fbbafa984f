// Out of the bonus, a tournament measures the bonus win against its own bet, on every platform but the prototype.
#include "common/TransitionLookup.h"

#include "common/Game.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string BonusToMainOffPrototype(Game& game) {
    return game.IsPrototype() ? EndScreen(game) : TournamentEndScreen(game);
}

void Load(Game& game) {
    game.Transition->Lookup->entries["Bonus"]["Main"] = BonusToMainOffPrototype;
}

const Module module{"TransitionLookup", Load};

}  // namespace
}  // namespace rw
