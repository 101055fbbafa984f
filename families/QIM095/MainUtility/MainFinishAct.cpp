// The family's end of an act, which the bonus copies: in the main stage any transition the lookup names becomes the pick
// chain, holding the act that triggered it; the next act is counted here; no gaffe run or replay ends an act by itself.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM095.finishAct";

std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();

    StageUtility& utility = game.Utility();
    const Act& act = game.CurrentAct();
    const std::string transition = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    const bool rollingUp = game.RollupPlayer->index > 0;
    if (userInitiated && rollingUp) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";

    StopWinLoop(game);
    if (!transition.empty() && !rollingUp && !game.DELAY_TRANSITION) {
        if (!game.InBonus()) {
            PickLoopAct(game).pickAct = act;
            return "TransitionIntro";
        }
        const std::string next = self.TransitionCall(transition);
        self.DisableWinBanners();
        return next;
    }
    const int acts = game.CurrentResult().acts.size();
    if (!rollingUp && utility.CurrentAct < acts) {
        ++utility.CurrentAct;
        game.Print("Next Act: {} out of {}", utility.CurrentAct, acts);
        self.DisableWinBanners();
        return self.StateAfterPresentation();
    }
    if (userInitiated && !(!transition.empty() && game.DELAY_TRANSITION)) {
        self.DisableWinBanners();
        return self.CallNewBet();
    }
    return "invalid";
}

// The underscore stopped is always the stage's sound "Underscore".
std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (transition != "Retrigger") {
        game.Stage->StopSound("Underscore");
        game.Stage->PlaySound("UnderscoreTerm");
        game.Utility().UnderscoreVoice = {};
    }
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    game.Slot->StartTransition(transition);
    return "invalid";
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = Finish;
    finishAct->HandleTransition = HandleTransition;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
