// The reels spin one by one, in pairs, with the standard spinner as the family lays it out, not the pack's big reels: the
// family's launch step wraps the pack's in both stages.
#include "common/Library/Reel.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {

void LaunchPairedSpinner(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    previous(self);
    self.ReelSpinner = self.game.StandardSpinner;
}

namespace {

void Load(Game& game) {
    game.MainUtility->OnGameLaunch.Wrap(LaunchPairedSpinner);
    // Every layer's reel members are in place now: the family's drawing is put together once, before the reels are first
    // drawn, rather than at the first layout refresh.
    game.Reel->Configure();
}

const Module module{"Root", Load};

void LoadBonus(Game& game) {
    game.BonusUtility->OnGameLaunch.Wrap(LaunchPairedSpinner);
}

const Module bonusModule{"BonusRoot", LoadBonus};

}  // namespace
}  // namespace rw
