// A roll-up that ends on the way back from the bonus ends the busy time that a bonus-triggering spin began.
#include "common/Library/Events.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void OnRollupEnd(Game& game) {
    if (game.MainUtility->returnFromBonus) SuperSelectOf(game).PostBonusRollup = false;
}

void Load(Game& game) {
    game.Event->Register("RollupPlayerSlam", OnRollupEnd);
}

const Module module{"Platform/Mobile/RollupPlayer", Load};

}  // namespace
}  // namespace rw
