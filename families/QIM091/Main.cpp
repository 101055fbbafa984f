// The main stage starts with plain statics, and the family's games warn of no missing asset.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

void Load(Game& game) {
    MultiplierMain& flags = MainFlagsOf(game);
    flags.altFlag = false;
    flags.justReturnedFromBonus = false;
    game.Debug->Flags.SuppressAssetWarnings = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
