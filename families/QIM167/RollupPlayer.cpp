// The free games' first roll-up tier sounds the chosen option's own roll-up and terminator.
#include "common/RollupPlayer.h"

#include "common/Game.h"
#include "families/QIM167/QIM167.h"

namespace rw {
namespace {

RollupSounds GetRollupSounds(RollupPlayer& self, const Money&, const Money&) {
    Game& game = self.game;
    if (game.StageName() == "Bonus" && self.index == 1) return {Dressed(game, "RollupHP"), Dressed(game, "RollupTermHP")};
    return {Cat("Rollup", self.index), Cat("RollupTerm", self.index)};
}

void Load(Game& game) {
    game.RollupPlayer->GetRollupSounds = GetRollupSounds;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
