// Entering the free games: the logo banner shows, held where the layout asks; and a bonus stage prepared while no
// transition runs begins in the pick module's `pickOutro`.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM106/QIM106.h"

namespace rw {
namespace {

void ShowLogo(Previous<&PrepStage::SetBannerMessages> previous, PrepStage& self, GameStage& previousStage) {
    previous(self, previousStage);
    Game& game = self.game;
    game.BannerManager->GoTo("LogoBanner", game.LYT.IsSet("PRESENTATION.FREEZE_LOGO_BANNER_IN_BONUS"));
}

Ref<State> BeginInPickOutro(PrepStage& self, std::string_view name) {
    Game& game = self.game;
    if (game.CurrentTransition) return game.CurrentTransition;
    const Ref<State> outro = game.BonusStates.Find("pickOutro");
    if (!outro) return game.BonusStates.Find(name);
    outro->Ext<PickOutroNext>().next = std::string(name);
    return outro;
}

void Load(Game& game) {
    PrepStage& prepStage = *game.BonusUtility->PrepStage;
    prepStage.SetBannerMessages.Wrap(ShowLogo);
    prepStage.DeriveNextState = BeginInPickOutro;
}

const Module module{"BonusUtility/BonusPrepStage", Load};

}  // namespace
}  // namespace rw
