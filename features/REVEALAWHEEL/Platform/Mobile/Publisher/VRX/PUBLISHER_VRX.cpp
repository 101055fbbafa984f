// The social publisher's root of the pack: its credit text and bet for the reveal.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/Publisher/VRX/MainStates/MainRAW");
}

const Module module{"Platform/Mobile/Publisher/VRX/PUBLISHER_VRX", Load};

}  // namespace
}  // namespace rw
