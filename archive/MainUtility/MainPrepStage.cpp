// The older way back from the bonus raises no event and puts the logo banner up in place of the free games' one; the meters
// are carried as the framework carries them.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

Ref<State> Prepare(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (utility.HasSymbolAttr()) game.VisibleSymbolAttr->ShowAll();
    self.SetBannerMessages(previousStage);
    self.SetMeterPanelMessages(previousStage);
    // A real-money host holds the bet as its own base bet, which setting the level again would drop.
    if (!(game.host.metaGame && game.host.metaGame->RAZ())) game.Stage->SetBetLevel(game.Stage->GetBetLevel());
    return self.DeriveNextState("returnFromBonus");
}

void SetBannerMessages(PrepStage& self, GameStage&) {
    BannerManager& banners = *self.game.BannerManager;
    banners.EnableBanner("FGAwardedBanner", false);
    banners.GoTo("LogoBanner", false);
}

void Load(Game& game) {
    PrepStage& prepStage = *game.MainUtility->PrepStage;
    prepStage.exec = Prepare;
    prepStage.SetBannerMessages = SetBannerMessages;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
