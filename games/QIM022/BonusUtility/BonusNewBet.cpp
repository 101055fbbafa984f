// The free spins' new bet: the next free spin, which the host counts itself, or at the end the way out that the lookup
// names.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

std::string NextFreeSpin(NewBet& self) {
    if (self.game.TransitionPlaying) return "invalid";
    if (self.game.Stage->DoGame()) return self.StartSpin();
    return WayOutOfTheBonus(self);
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.MainUtility->newBet, "BonusUtility.newBet");
    newBet->exec = NextFreeSpin;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
