// The free games draw the super symbols above their window as the main game does, on the bonus stage's own spinner.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusUtility/BonusDrawAboveSymbols");
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
