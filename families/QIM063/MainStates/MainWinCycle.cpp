// The win cycle: bonus symbols in red boxes, and behind winning cells the background's own piece, never a tile sprite.
#include "common/Game.h"
#include "families/QIM006/QIM006.h"

namespace rw {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.DrawWinIndicator = DrawRedBonusWinBox;
    winCycle.TileOverlayAsset = "";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
