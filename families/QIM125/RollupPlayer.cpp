// The pick's roll-ups play the pick's own sounds, whatever their tier.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "families/QIM125/QIM125.h"

namespace rw::QIM125 {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    if (game.BonusUtility && CollectToPickOf(game).inPick) return {"PBRollup", "PBRollupTerm"};
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw::QIM125
