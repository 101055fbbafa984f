// The next free spin, or once none is left the transition out of the bonus, which ends the picked major's music. A
// retrigger that came without awards is shown first, as in the framework's bonus.
#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "families/QIM189/QIM189.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// A transition that is no state is the host's to play; the act then leads nowhere, so that it is asked for once. A stage
// key without a transition waits, as the framework's does.
std::string LeaveTheBonus(Game& game, Act& act) {
    const std::string transition = game.TransitionLookup(game.StageName(), *act.nextStageKey);
    if (transition.empty()) return "invalid";
    std::string next = "invalid";
    if (game.TransitionStates.Find(transition)) {
        next = transition;
    } else {
        game.Slot->StartTransition(transition);
        act.nextStageKey.reset();
    }
    StageUtility& bonus = *game.BonusUtility;
    game.Stage->StopSound(PickedMajorOf(bonus).UnderscoreName);
    game.Stage->PlaySound("UnderscoreTerm");
    bonus.UnderscoreVoice = {};
    return next;
}

std::string NextFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (game.TransitionPlaying) return "invalid";
    // The picked major's music plays on through a retrigger.
    if (const std::optional<std::string> retrigger = ShowBareRetrigger(self)) return *retrigger;
    if (game.Stage->DoGame()) {
        if (!game.IsPrototype() && game.host.evaluator) game.host.evaluator->IncrementSpin();
        return self.StartSpin();
    }
    Act& act = game.CurrentAct();
    if (act.nextStageKey && !game.RollupPlayer->IsRollingUp() && !game.DELAY_TRANSITION) return LeaveTheBonus(game, act);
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
