// Five reels of three rows with art drawn at 236 x 188 a cell, and without the template's meter panel.
#include "common/Library/Settings.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 236;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 188;
    ThreeRowSuperSymbolPanel(settings, LayoutScenes(game));
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
