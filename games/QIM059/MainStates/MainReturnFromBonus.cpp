// After the bonus, the win cycle shows the bonus symbol's loop on its cells.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.Slot<ReturnFromBonus>("returnFromBonus")->BonusMovie = "B1Loop";
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
