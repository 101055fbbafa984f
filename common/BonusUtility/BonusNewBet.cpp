// The bonus stage's newBet: the next free spin, which takes no bet, or the way out of the bonus once none is left.
#include "common/BonusRoot.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "host/Evaluator.h"
#include "host/Host.h"

namespace rw {
namespace {

// The transition to the stage that the act names, once the roll-up is over; "invalid" keeps the calling state, which asks
// again on a later frame.
std::string TakeStageKey(NewBet& self, std::string_view key) {
    Game& game = self.game;
    if (game.RollupPlayer->IsRollingUp() || game.DELAY_TRANSITION) return "invalid";
    const std::string transition = game.TransitionLookup(game.StageName(), key);
    if (transition.empty()) return "invalid";
    return game.Utility().finishAct->HandleTransition(transition);
}

}  // namespace

std::optional<std::string> ShowBareRetrigger(NewBet& self) {
    const Act* const played = self.game.FindCurrentAct();
    if (!played || played->nextStageKey != "Bonus" || !played->awards.empty()) return std::nullopt;
    return TakeStageKey(self, "Bonus");
}

std::string LeaveTheBonus(Game& game, Act& act, std::string_view underscore) {
    const std::string transition = game.TransitionLookup(game.StageName(), *act.nextStageKey);
    if (transition.empty()) return "invalid";
    std::string next = "invalid";
    if (game.TransitionStates.Find(transition)) {
        next = transition;
    } else {
        game.Slot->StartTransition(transition);
        act.nextStageKey.reset();
    }
    game.Stage->StopSound(underscore);
    game.Stage->PlaySound("UnderscoreTerm");
    game.BonusUtility->UnderscoreVoice = {};
    return next;
}

host::Act* ActLeavingTheBonus(Game& game) {
    host::Act* const act = game.FindCurrentAct();
    if (act && act->nextStageKey) return act;
    if (!act || game.BonusStage->totalSpins() <= 0) Fail("the bonus has no free spin left to play and no act that leads out of it");
    return nullptr;
}

std::optional<std::string> StartFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (!game.Stage->DoGame()) return std::nullopt;
    // The development host counts its free spins itself.
    if (!game.IsPrototype() && game.host.evaluator) game.host.evaluator->IncrementSpin();
    return self.StartSpin();
}

namespace {

std::string NextFreeSpin(NewBet& self) {
    Game& game = self.game;
    if (game.TransitionPlaying) return "invalid";
    if (const std::optional<std::string> retrigger = ShowBareRetrigger(self)) return *retrigger;
    if (const std::optional<std::string> spin = StartFreeSpin(self)) return *spin;
    const host::Act* const act = ActLeavingTheBonus(game);
    return act ? TakeStageKey(self, *act->nextStageKey) : "invalid";
}

void Load(Game& game) {
    const Ref<NewBet> main = game.MainUtility->newBet;
    const Ref<NewBet> newBet = main ? BonusCopy(main, "BonusUtility.newBet") : game.Make<NewBet>();
    newBet->exec = NextFreeSpin;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
