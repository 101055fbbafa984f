// Ending the act or slamming its roll-up closes the pistons at once and cuts their sound.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM088/QIM088.h"

namespace rw {
namespace {

void ClosePistons(Game& game) {
    BannerManager& banners = *game.BannerManager;
    if (banners.WIN_BANNER_QTY > 0) banners.Ext<Pistons>().DeactivatePistons(true);
}

// In place of moving the banners on: the pistons hold no banner.
void DisableWinBanners(FinishAct& self) {
    ClosePistons(self.game);
}

// The whole slam: the roll-up, then the pistons, and only then the state after the act, which finds them closed.
std::string SlamPistons(FinishAct& self) {
    Game& game = self.game;
    game.RollupPlayer->Slam();
    ClosePistons(game);
    return self.StateAfterPresentation();
}

void Load(Game& game) {
    FinishAct& finishAct = *game.MainUtility->finishAct;
    finishAct.DisableWinBanners = DisableWinBanners;
    finishAct.HandleUserSlam = SlamPistons;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
