// The free games show their one banner steadily from their start: from the first banner, frozen, so never faded in.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void HoldFirstBanner(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    if (previous) previous(self);
    BannerManager& banners = *self.game.BannerManager;
    banners.currentBanner = 1;
    banners.frozen = true;
}

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(HoldFirstBanner);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
