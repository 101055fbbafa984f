// The pick win rolls up with the pick's own sounds of the tier.
#include "common/RollupPlayer.h"

#include "core/Text.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    const bool pick = FamilyOf(game.Utility()).inPick;
    return {Cat(pick ? "PBRollup" : "Rollup", self.index), Cat("RollupTerm", self.index)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM171
