// The family's screen with the game's own symbol art: 212 by 192, its animations the same size, and no looping movies
// under the symbols' own names, so that a win plays "<symbol>WinCycle".
#include "common/Game.h"
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolAnimationWidth = 212;
    settings.symbolImageHeight = settings.symbolAnimationHeight = 192;
    settings.animationsLoop = false;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
