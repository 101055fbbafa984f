// The social publisher's root of the pack: the outro records the experience that belongs to the win paid after the bonus.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/Publisher/VRX/PickBonus/PickOutro");
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
