// The ladder's roll-up leaves by the family's exit on phones and tablets.
#include "common/Game.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (const Ref<State> rollup = game.BonusStates.Find("jackpotRollup")) rollup->DeriveNextState = RollupExit;
}

const Module module{"Platform/Mobile/BonusStates/BonusJackpot", Load};

}  // namespace
}  // namespace rw
