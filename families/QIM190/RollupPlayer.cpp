// Each roll-up tier plays its own sound; its own closing sound too when it celebrates or in the bonus, the plain
// "RollupTerm" otherwise.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    const bool own = self.celebration || self.game.StageName() == "Bonus";
    return {Cat("Rollup", self.index), own ? Cat("RollupTerm", self.index) : std::string("RollupTerm")};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
