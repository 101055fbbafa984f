// The bonus stage's DrawSymbols: a copy of the main one as it is when the bonus root loads.
#include "common/BonusRoot.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->DrawSymbols = BonusCopy(game.MainUtility->DrawSymbols, "BonusUtility.DrawSymbols");
}

const Module module{"BonusUtility/BonusDrawSymbols", Load};

}  // namespace
}  // namespace rw
