// A celebration rolls up to the tier-10 sounds whatever its tier; every other tier ends on the one terminator "RollupTerm".
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    if (self.celebration) return {"Rollup10", "RollupTerm10"};
    return {Cat("Rollup", self.index), "RollupTerm"};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
