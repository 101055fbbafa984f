// The development platform's bonus animate state is the family's own; the covered wilds stay without movies there too.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

void Load(Game& game) {
    SuppressCoveredWilds(*game.BonusStates.Slot<Animate>("animate"));
}

const Module module{"Platform/Prototype/BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
