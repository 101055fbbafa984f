// The win cycle also leaves by itself once an act that leads to another stage has rolled up; a request to slam everything
// does not end it.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool ShouldTransitionStates(WinCycle& self, std::string_view next, bool downwardSwipe) {
    Game& game = self.game;
    if (next != self.Name && next != "invalid") return false;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    StageUtility& stage = game.Utility();
    if (downwardSwipe || game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton)) return true;
    if ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) return true;
    if (rolling) return false;
    if (stage.allAwardsShown || game.CurrentAct().nextStageKey) return true;
    const WinCycle& cycle = *game.StageState(&StageStates::winCycle);
    return game.Autoplay->SpinsRemaining > 0 && game.Now() - cycle.rollupEndTime > game.LYT.Number("SPINNER.AUTO_PLAY_DELAY");
}

void Load(Game& game) {
    game.MainStates.winCycle->ShouldTransitionStates = ShouldTransitionStates;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
