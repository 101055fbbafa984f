// A credit roll-up inside a transition sounds as a credit roll-up; the others keep the tier's sounds.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "core/Text.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    if (self.game.CurrentTransition) return {"CreditRollup", "CreditRollupTerm"};
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
