// The free games show super stacks and win boxes as the main stage does.
#include "common/Game.h"
#include "games/QIM170/QIM170.h"

namespace rw::QIM170 {
namespace {

void Load(Game& game) {
    ShowStacksAndWinBoxes(*game.BonusUtility);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM170
