// A win banner that shows when the next spin starts gives way to the logo, and the banners cycle again.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string TakeDownWinBanner(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    BannerManager& banners = *self.game.BannerManager;
    if (banners.WIN_BANNER_QTY > 0) {
        banners.WIN_BANNER_QTY = 0;
        banners.GoTo("LogoBanner", false);
    }
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin.Wrap(TakeDownWinBanner);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
