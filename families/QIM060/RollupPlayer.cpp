// One shared terminator ends every roll-up but a celebration, which ends with its tier's own.
#include "common/RollupPlayer.h"

#include "common/Game.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    return {Cat("Rollup", self.index), self.celebration ? Cat("RollupTerm", self.index) : std::string("RollupTerm")};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
