// The free games start on the logo, with the awarded banner out of the rotation and the trigger banner back in.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "families/QIM051/QIM051.h"

namespace rw {

// The tags are the main list's: the family's own bonus list has none of them, and a game whose bonus list does gets them
// switched.
void StartOnLogo(Previous<&StageUtility::OnStageStart> previous, StageUtility& self) {
    previous(self);
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.EnableBanner("3InitiatesBanner", true);
    banners.EnableBanner("LogoBanner", true);
    banners.GoTo("LogoBanner", false);
}

namespace {

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(StartOnLogo);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
