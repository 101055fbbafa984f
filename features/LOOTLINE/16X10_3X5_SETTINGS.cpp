// The standard template's loot-line panel: a strip above the reels, the character at its left and the multiplier at its
// right; the dance movies' placements come from the layout's ZANTOR_DANCE tag (X, Y, SCALE and NUM_SOUNDS of each movie
// number's sub-tag, from 1).
#include "common/Library/Layout.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void Load(Game& game) {
    LootSettings& loot = game.Settings_Definition->Ext<LootSettings>();
    loot.zantor = {20, 4};
    loot.assetScale = {1, 1};
    loot.multiplier = {1350, 40};
    loot.vardleLineBorder = loot.vardleLineColorCyc = {250, 0};
    loot.lootLine.clear();
    for (int place = 0; place < 5; ++place) loot.lootLine.push_back({270.0 + 100 * place, 4});
    loot.lootLineSizeX = loot.lootLineSizeY = 0.3;
    const Tree tag = TagAsTable(game, "ZANTOR_DANCE");
    loot.zantorDance.clear();
    for (int movie = 1; tag.Has(std::to_string(movie)); ++movie) {
        const Tree& entry = tag.At(std::to_string(movie));
        loot.zantorDance.push_back({.x = entry.Number("X", 0),
                                    .y = entry.Number("Y", 0),
                                    .scale = entry.Number("SCALE", 1),
                                    .numSounds = entry.Int("NUM_SOUNDS", 1)});
    }
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
