// The screen of family QIM039, whose module the game borrows, with the bonus symbol's movies moved back by the settings'
// animation offset: drawn by the common Animate, they land on the cell's corner.
#include "common/Library/Settings.h"

namespace rw {
namespace {

void Load(Game& game) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.symbolOffsets["B1"].animationOffset =
        Point{-scenes.GetSceneFloat("SYMBOL_ANIMATION", "OFFSET_X"), -scenes.GetSceneFloat("SYMBOL_ANIMATION", "OFFSET_Y")};
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
