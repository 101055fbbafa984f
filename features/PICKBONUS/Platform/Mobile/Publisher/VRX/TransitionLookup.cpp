// The publisher's own way out of the bonus keeps the bonus stage's pick entry.
#include "common/Game.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

void Load(Game& game) {
    AddPickStateEntries(game, {"Bonus"});
}

const Module module{"Platform/Mobile/Publisher/VRX/TransitionLookup", Load};

}  // namespace
}  // namespace rw
