// The return from the bonus draws the family's movie for bonus symbols.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"

namespace rw::QIM171 {
namespace {

void Load(Game& game) {
    game.MainStates.returnFromBonus->BonusMovie = "FGLoopNoText";
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM171
