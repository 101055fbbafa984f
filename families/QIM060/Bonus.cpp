// The bonus utility record's matrices, and the super symbols above its reels.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM060/QIM060.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallSuperSymbolUtility(*game.BonusUtility);
    game.Load("BonusUtility/BonusDrawAboveSymbols");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
