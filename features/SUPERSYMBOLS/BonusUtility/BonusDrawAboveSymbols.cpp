// The bonus stage draws the super symbols above its window as the main stage does.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->DrawAboveSymbols = game.MainUtility->DrawAboveSymbols;
}

const Module module{"BonusUtility/BonusDrawAboveSymbols", Load};

}  // namespace
}  // namespace rw
