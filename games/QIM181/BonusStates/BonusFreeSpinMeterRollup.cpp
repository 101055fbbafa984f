// Each time the free games reach the meter roll-up, at their start and after every retrigger, the win cycle's background
// pieces come from the chosen high symbol's background, and the pair's banner, which the pick held, joins the rotation.
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

void FollowChosenSymbols(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const HighLowPick& pick = HighLowPickOf(game);
    game.BonusStates.winCycle->BackgroundOverlayAsset = Cat("GameBackground", pick.HiSymbol);
    game.BannerManager->GoTo(Cat("FGBanner", pick.HiSymbol, pick.LoSymbol), false);
}

void Load(Game& game) {
    game.BonusStates.freeSpinMeterRollup->OnStateStart.Wrap(FollowChosenSymbols);
}

const Module module{"BonusStates/BonusFreeSpinMeterRollup", Load};

}  // namespace
}  // namespace rw
