// The next free spin, or once none is left the transition out of the bonus, which ends the picked major's music. A
// retrigger that came without awards is shown first, as in the framework's bonus.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "families/QIM189/QIM189.h"

namespace rw {
namespace {

std::string NextFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (game.TransitionPlaying) return "invalid";
    // The picked major's music plays on through a retrigger.
    if (const std::optional<std::string> retrigger = ShowBareRetrigger(self)) return *retrigger;
    if (const std::optional<std::string> spin = StartFreeSpin(self)) return *spin;
    Act* const act = ActLeavingTheBonus(game);
    if (act && !game.RollupPlayer->IsRollingUp() && !game.DELAY_TRANSITION)
        return LeaveTheBonus(game, *act, PickedMajorOf(*game.BonusUtility).UnderscoreName);
    return "invalid";
}

void Load(Game& game) {
    const Ref<NewBet> newBet = BonusCopy(game.MainUtility->newBet, "QIM189.newBet");
    newBet->exec = NextFreeSpin;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
