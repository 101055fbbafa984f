// The loot line's start-up: its flags, the dance state, and the end of the spinning flag once the reels have stopped.
#include "common/Library/Events.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void SpinDecided(Game& game) {
    LootFlagsOf(game).IsSpinning = false;
}

void Load(Game& game) {
    LootFlagsOf(game) = {};
    game.Load("MainStates/MainVardleLine");
    game.Event->Register("MainSpin:DetermineNextState", SpinDecided);
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
