// The family's real-money layer: the unchosen reveal slams its roll-up on the spin button; the host owns the level-ups, so
// the pick's level-up path is left for a game to fill.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load({"Platform/Mobile/Publisher/TALVO/MainStates/PickLevelUp", "Platform/Mobile/Publisher/TALVO/MainStates/MainUnChosenReveal"});
}

const Module module{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO", Load};

}  // namespace
}  // namespace rw
