// The family's bonus root: the grown wilds' presentation after each free spin.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusStates/BonusExpand");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
