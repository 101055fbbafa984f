// The free spins' win cycle draws no tile sprite behind winning cells either.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusStates.winCycle->TileOverlayAsset = "";
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
