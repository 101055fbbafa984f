// The older way back from the bonus puts the logo banner up in place of the free games' one; the meters are carried as the
// framework carries them.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage&) {
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetBannerMessages = SetBannerMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
