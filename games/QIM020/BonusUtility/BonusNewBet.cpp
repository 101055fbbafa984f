// The free spins' new bet: the next free spin, counted on the host off the development platform, or at the end the way
// out that the lookup names, without the finish act's gate; a bonus that ended on its pick game stops its music there.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

void EndMusicAfterPick(Game& game) {
    if (!LastIsPickGame(game)) return;
    game.Stage->StopSound("Underscore");
    game.Stage->PlaySound("UnderscoreTerm");
    game.BonusUtility->UnderscoreVoice = {};
}

std::string NextFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (game.TransitionPlaying) return "invalid";
    if (game.Stage->DoGame()) {
        if (!game.IsPrototype() && game.host.evaluator) game.host.evaluator->IncrementSpin();
        return self.StartSpin();
    }
    host::Act& act = game.CurrentAct();
    if (!act.nextStageKey || game.RollupPlayer->IsRollingUp() || game.DELAY_TRANSITION) return "invalid";
    std::string next = game.TransitionLookup(game.StageName(), *act.nextStageKey);
    if (!game.TransitionStates.Find(next)) {
        game.Slot->StartTransition(next);
        act.nextStageKey.reset();
        next = "invalid";
    }
    EndMusicAfterPick(game);
    return next;
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.MainUtility->newBet, "QIM020.newBet");
    newBet->exec = NextFreeSpin;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
