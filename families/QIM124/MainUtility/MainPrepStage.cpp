// Back in the main stage the rotation starts again from the logo, with the free-games and pick banners out of it; a rotation
// that the pick froze runs again.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage&) {
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("LogoBanner", false);
    for (const std::string_view tag : {"PickBanner1", "PickBanner2", "PickBanner3", "NoBanner"}) banners.EnableBanner(tag, false);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetBannerMessages = SetBannerMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
