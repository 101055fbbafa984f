#include "common/Game.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallExtendedReelSpin(game);
    // The main stage keeps super-stack records whatever the layout's switch.
    game.MainUtility->stackMovies.emplace();
    // A bet that the credits do not cover is left to the host: no low-credits mark, no release of the spin button, no sync.
    game.NotEnoughCash = [](Game&) {};
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
