// A retrigger's bell holds the free-games-awarded banner, which then leaves the bonus rotation until the stage is prepared again.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void AwardedBannerOnce(Previous<&ParseAwards::HandleBell> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    self.game.BannerManager->EnableBanner("FGAwardedBanner", false);
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->HandleBell.Wrap(AwardedBannerOnce);
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
