// Every tier's roll-up ends with its own terminator in the free games; on the main stage only the tenth tier has one.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

constexpr int TierWithOwnMainTerm = 10;

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    const bool ownTerm = self.game.StageName() == "Bonus" || self.index == TierWithOwnMainTerm;
    return {Cat("Rollup", self.index), ownTerm ? Cat("RollupTerm", self.index) : std::string("RollupTerm")};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
