// Back from the free games, the bezel shows the logo again and the banners cycle on from "WinningCombos"; the main list is
// not put back as it started.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/StageUtility.h"
#include "families/QIM095/QIM095.h"

namespace rw {
namespace {

void SetBannerMessages(PrepStage& self, GameStage&) {
    Game& game = self.game;
    QIM095Of(game).FGBanner = false;
    BannerManager& banners = *game.BannerManager;
    banners.EnableBanner("NoBanner", false);
    banners.GoTo("WinningCombos", false);
}

void Load(Game& game) {
    game.MainUtility->PrepStage->SetBannerMessages = SetBannerMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
