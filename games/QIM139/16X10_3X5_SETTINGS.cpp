// The door-pick family's record with symbol art of 212 x 144, and ten character animations: the layout's six, then four
// empty ones, so that every animation number has a place.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

constexpr int Dances = 10;

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 212;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    List<DanceMovie>& dances = settings.Ext<LootSettings>().zantorDance;
    while (dances.size() < Dances) dances.push_back({.x = 0, .y = 0, .scale = 1, .numSounds = 0});
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
