// The bonus start-up: the rows' fly-up state.
#include "common/Game.h"

namespace rw::QIM244 {
namespace {

void Load(Game& game) {
    game.Load({"BonusStates/BonusMultiplierFlyUp"});
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM244
