// The mystery-reel family's bonus stage keeps super-stack records of its own.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->stackMovies.emplace();
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
