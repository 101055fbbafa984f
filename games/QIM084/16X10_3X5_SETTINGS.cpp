// The bezels and panel of family QIM052's template, which the configuration borrows, with symbol art of 224 pixels.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    settings.symbolImageWidth = settings.symbolImageHeight = 224;
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
