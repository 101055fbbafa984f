// The loot line's start-up: its flags, the current act that is none before the first result (the panel and the spinner
// then see no loot line), the dance state, and the end of the spinning flag once the reels have stopped.
#include "common/Library/Events.h"
#include "common/StageUtility.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void SpinDecided(Game& game) {
    LootFlagsOf(game).IsSpinning = false;
}

Act* GetCurrentAct(StageUtility& self) {
    return self.game.FindCurrentAct();
}

void Load(Game& game) {
    LootFlagsOf(game) = {};
    game.MainUtility->GetCurrentAct = GetCurrentAct;
    game.Load("MainStates/MainVardleLine");
    game.Event->Register("MainSpin:DetermineNextState", SpinDecided);
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
