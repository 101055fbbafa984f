// The VRX win cycle ends on the player's spin, swipe or replay, once every award has been shown, or by autoplay, which never ends
// one whose act awarded a pick: the pick starts once every award has been shown.
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The player or autoplay ends the win cycle; the automated slam of gaffe runs does not, and neither a swipe nor autoplay ends
// one whose act awarded a pick, which would leave the pick to the next spin's results.
bool ShouldTransitionStates(WinCycle& self, std::string_view proposed, bool downward) {
    Game& game = self.game;
    if (proposed != self.Name && proposed != "invalid") return false;
    // A pending pick is the way out: the family's win cycle takes it once every award has been shown or on the spin input.
    if (GlobalsOf(game).PickBonusAwarded && game.StageName() == "Main") return false;
    const bool rolling = game.RollupPlayer->IsRollingUp();
    if (downward || game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton)) return true;
    if ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) return true;
    if (game.Utility().allAwardsShown && !rolling) return true;
    const double delay = game.LYT.Number("SPINNER.AUTO_PLAY_DELAY", 0);
    const WinCycle& stageCycle = *game.StageState(&StageStates::winCycle);
    return game.Autoplay->SpinsRemaining > 0 && !rolling && stageCycle.rollupEndTime >= 0 &&
           game.Now() - stageCycle.rollupEndTime > delay && !GlobalsOf(game).PickBonusAwarded;
}

void Load(Game& game) {
    game.MainStates.winCycle->ShouldTransitionStates = ShouldTransitionStates;
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
