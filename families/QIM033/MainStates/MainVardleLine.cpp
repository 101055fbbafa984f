// After the loot line's dance the stage passes through animate, which leads a pick act into the door pick.
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

std::string ToAnimate(VardleLineDance&) {
    return "animate";
}

void Load(Game& game) {
    DanceOf(game).StateAfterDance = ToAnimate;
}

const Module module{"MainStates/MainVardleLine", Load};

}  // namespace
}  // namespace rw
