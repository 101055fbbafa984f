// Five reels of three rows with art drawn at 224 x 224 a cell, and without the template's meter panel.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolImageHeight = 224;
    settings.symbolAnimationWidth = settings.symbolAnimationHeight = 224;
    settings.animationsLayout = false;
    ThreeRowSuperSymbolPanel(settings, LayoutScenes(game));
    settings.symbolOffsets.clear();
    for (const char* symbol : {"WW", "M1", "M2", "M3", "M4", "B1"}) settings.symbolOffsets[symbol] = {Point{}, Point{}};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
