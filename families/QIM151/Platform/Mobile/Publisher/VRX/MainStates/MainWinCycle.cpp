// Autoplay does not end a win cycle whose act awarded a pick: the pick starts once every award has been shown.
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

bool PlayerEnds(Game& game) {
    const bool rolling = game.RollupPlayer->IsRollingUp();
    return game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton) ||
           ((game.PRESSED_BUTTON == "REPLAY" || game.Input->GetBufferedKey(KEY_R)) && !rolling) ||
           (game.Utility().allAwardsShown && !rolling);
}

bool NotByAutoplay(Previous<&WinCycle::ShouldTransitionStates> previous, WinCycle& self, std::string_view next, bool swipe) {
    const bool ends = previous(self, next, swipe);
    if (!ends || !GlobalsOf(self.game).PickBonusAwarded) return ends;
    return swipe || PlayerEnds(self.game);
}

void Load(Game& game) {
    game.MainStates.winCycle->ShouldTransitionStates.Wrap(NotByAutoplay);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM151
