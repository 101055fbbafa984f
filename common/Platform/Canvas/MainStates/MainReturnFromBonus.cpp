// While the main stage shows the return from the bonus, the player's input acts as in idle once no transition plays.
#include "common/Game.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

void Load(Game& game) {
    ReturnFromBonusAsIdle(game, DeriveAsIdle<CanvasIdleExitName>);
}

const Module module{"Platform/Canvas/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
