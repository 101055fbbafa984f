// Family QIM075's record, with symbol art and movies of 224 by 144 and both stages' backgrounds measured on the layout's
// game background.
#include "common/Library/Settings.h"
#include "families/QIM002/FamilyScreen.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 224;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 144;
    settings.symbolAnimationScale = {1, 1};
    for (const std::string_view stage : {"Main", "Bonus"}) MeasureBackground(settings, stage, "GAME_BG");
    // The family's test point is no key of this screen.
    settings.Keys.Erase("Test");
}

const Module module{"16X10_4X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
