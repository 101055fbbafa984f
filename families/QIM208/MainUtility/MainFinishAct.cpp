// The end of an act. Unlike the framework's, the win cycle's loop sound is left to the win cycle's end, the next act is
// counted here at once rather than through the spin state's respin flag, and no automated slam is taken.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

constexpr std::string_view Id = "QIM208.finishAct";

std::string Finish(FinishAct& self, bool userInitiated) {
    Game& game = self.game;
    if (game.TransitionPlaying) return self.MainStateBeforeTransitionToBonus();

    StageUtility& utility = game.Utility();
    const host::Act& act = game.CurrentAct();
    const std::string transition = act.nextStageKey ? game.TransitionLookup(game.StageName(), *act.nextStageKey) : std::string();
    const bool rollingUp = game.RollupPlayer->index > 0;
    if (userInitiated && rollingUp) {
        self.HandleUserSlam();
        return "invalid";
    }
    if (!self.PlatformCanGoToNextAct()) return "invalid";

    // A transition held back keeps the act from ending by a new spin or a replay.
    const bool transitionHeld = !transition.empty() && game.DELAY_TRANSITION;
    if (!transition.empty() && !rollingUp && !game.DELAY_TRANSITION) {
        const std::string next = self.TransitionCall(transition);
        self.DisableWinBanners();
        return next;
    }
    const int acts = game.CurrentResult().acts.size();
    if (!rollingUp && utility.CurrentAct < acts) {
        ++utility.CurrentAct;
        game.Print("Next Act: {} out of {}", utility.CurrentAct, acts);
        const std::string next = self.StateAfterPresentation();
        self.DisableWinBanners();
        return next;
    }
    if (transitionHeld) return "invalid";
    if (game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) return utility.newBet->Replay();
    if (!userInitiated) return "invalid";
    const std::string next = self.CallNewBet();
    self.DisableWinBanners();
    return next;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.finishAct = extendWithId(main.finishAct, Id);
    main.finishAct->exec = Finish;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw::QIM208
