// The free games look for stacks too; their reels are always drawn, so they keep no landing flags.
#include "common/Game.h"
#include "families/QIM129/QIM129.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.BonusUtility) MakeStackValues(*game.BonusUtility, false);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
