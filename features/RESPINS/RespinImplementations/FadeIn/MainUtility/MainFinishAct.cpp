// The act end under the respin frame: the next act is taken only once the frame has faded in and the last roll-up has
// settled; the act counter is raised here, not at the next spin's start.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Library/Stage.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/FadeIn/FadeIn.h"
#include "host/Host.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainUtility.finishAct.Respins";

// An act that awards respins and wins nothing has no roll-up whose end would start the frame: its end stands in for it.
void TakeAwardWithoutRollup(Game& game) {
    RespinStage& respins = Respins(game);
    if (respins.rollupEnded || game.RollupPlayer->index > 0 || game.CurrentAct().win > 0 || RespinsAwarded(game) <= 0) return;
    game.RollupPlayer->Ext<RespinRollup>().OnSlam({});
}

std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();
    StageUtility& utility = game.Utility();
    RespinStage& respins = Respins(utility);
    const host::Act& act = game.CurrentAct();
    const std::string transition = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    const bool rollingUp = game.RollupPlayer->index > 0;
    if (userInitiated && rollingUp) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";
    TakeAwardWithoutRollup(game);
    StopWinLoop(game);
    const int acts = game.GameResults.at(std::string(game.StageName())).acts.size();
    const bool lastAct = utility.CurrentAct >= acts;
    if (!transition.empty() && !rollingUp && !game.DELAY_TRANSITION) {
        const std::string next = self.HandleTransition(transition);
        self.DisableWinBanners();
        return next;
    }
    // The frame has faded in; a stage whose render draws none has no fade to wait for.
    const bool fadedIn = !respins.framed || respins.RespinState == "loop";
    if (!rollingUp && !lastAct && game.Now() - respins.RespinTimer > RespinSettleSeconds && fadedIn) {
        if (respins.TotalRespins > 0) --respins.TotalRespins;
        respins.ShowAwardedBanner = false;
        ++utility.CurrentAct;
        game.Print("Next Act: {} out of {}", utility.CurrentAct, acts);
        game.SystemText->Update->ClearAll();
        const std::string next = self.StateAfterPresentation();
        self.DisableWinBanners();
        return next;
    }
    // The last act waits for a press: unlike the standard act end, this one takes no automated slam.
    if (userInitiated && !(!transition.empty() && game.DELAY_TRANSITION) && lastAct) {
        const std::string next = self.CallNewBet();
        self.DisableWinBanners();
        return next;
    }
    return "invalid";
}

void Load(Game& game) {
    const Ref<FinishAct> finishAct = extendWithId(game.MainUtility->finishAct, Id);
    finishAct->exec = Finish;
    game.MainUtility->finishAct = finishAct;
}

const Module module{"RespinImplementations/FadeIn/MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
