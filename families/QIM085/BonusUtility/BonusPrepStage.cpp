// Into the bonus: the choice in force goes with it and shows its pays banner there, and the paylines move into the bonus
// reel window. A retrigger prepares the bonus again, with the same offset.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"
#include "host/Host.h"
#include "host/Paylines.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void TakeTheChoiceIn(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    BannerManager& banners = *game.BannerManager;
    int& taken = game.BonusUtility->Ext<CharmedChoice>().charmedChoice;
    banners.EnableBanner(Cat("HP", taken, "Pays"), false);
    taken = MainChoice(game);
    banners.EnableBanner(Cat("HP", taken, "Pays"), true);
    if (game.host.paylinesPC) game.host.paylinesPC->ModifyPaylines(LayoutScenes(game).GetSceneFloat("BONUS_PAYLINES", "OFFSET"));
}

void Load(Game& game) {
    game.BonusUtility->PrepStage->SetBannerMessages.Wrap(TakeTheChoiceIn);
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
