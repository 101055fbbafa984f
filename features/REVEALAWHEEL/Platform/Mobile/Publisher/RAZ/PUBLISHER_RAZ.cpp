// The real-money publisher RAZ's root of the pack: its credit text for the reveal.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/Publisher/RAZ/MainStates/MainRAW");
}

const Module module{"Platform/Mobile/Publisher/RAZ/PUBLISHER_RAZ", Load};

}  // namespace
}  // namespace rw
