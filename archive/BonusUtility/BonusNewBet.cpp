// The bonus new bet asks for the next free spin; once none is left and the roll-up is over, it starts the way back
// itself: the transition state of the name that the lookup gives, else the host's transition of that name. Either way the
// bonus music ends.
#include "common/BonusRoot.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string NextFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (game.TransitionPlaying) return "invalid";
    if (const std::optional<std::string> spin = StartFreeSpin(self)) return *spin;
    Act* const act = ActLeavingTheBonus(game);
    if (!act || game.RollupPlayer->IsRollingUp() || game.DELAY_TRANSITION) return "invalid";
    return LeaveTheBonus(game, *act);
}

void Load(Game& game) {
    game.BonusUtility->newBet->exec = NextFreeSpin;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
