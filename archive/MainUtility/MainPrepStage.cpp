// The older way back from the bonus raises no event, sets the bet level again on every host and puts the logo banner up in
// place of the free games' one; the meters are carried as the framework carries them.
#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

Ref<State> Prepare(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    if (utility.HasSymbolAttr()) game.VisibleSymbolAttr->ShowAll();
    self.SetBannerMessages(previousStage);
    self.SetMeterPanelMessages(previousStage);
    // Every host, a real-money one too, is given its own bet level again.
    game.Stage->SetBetLevel(game.Stage->GetBetLevel());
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
