#include "common/MainUtility/MainPrepStage.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw {
namespace {

// The host swapped back into the main stage.
Ref<State> Prepare(PrepStage& self, StageUtility& utility, GameStage& previousStage) {
    Game& game = self.game;
    game.Event->Trigger("MainUtility.PrepStage");
    if (utility.HasSymbolAttr()) game.VisibleSymbolAttr->ShowAll();
    self.SetBannerMessages(previousStage);
    self.SetMeterPanelMessages(previousStage);
    // Setting the bet level again passes it to the meta-game service.
    if (!(game.host.metaGame && game.host.metaGame->RAZ())) game.Stage->SetBetLevel(game.Stage->GetBetLevel());
    return self.DeriveNextState("returnFromBonus");
}

Ref<State> DeriveNextState(PrepStage& self, std::string_view name) {
    Game& game = self.game;
    return game.CurrentTransition ? game.CurrentTransition : game.MainStates.Find(name);
}

void SetBannerMessages(PrepStage& self, GameStage&) {
    self.game.BannerManager->RestoreStage("Main");
}

void SetMeterPanelMessages(PrepStage& self, GameStage&) {
    Game& game = self.game;
    StageUtility& main = *game.MainUtility;
    const StageUtility& bonus = *game.BonusUtility;
    // After the bonus as a whole, its win rolls up onto the credits on the way back. Neither stage has credited it, so
    // the roll-up starts from what the host holds less the win: it ends on the host's balance, not short of it.
    if (game.LYT.Is("PRESENTATION.POST_ROLL_UP", "TRUE"))
        main.credits = game.Slot->GetCredits() - bonus.winMeter;
    else
        main.credits = bonus.credits;
    game.SystemText->Update->ReturnFromBonus();
    if (const Ref<ReturnFromBonus> returnFromBonus = game.MainStates.returnFromBonus) {
        returnFromBonus->freeGamesWin = WonInFreeGames(game);
        returnFromBonus->bonusWinCredited = false;
    }
    main.winMeter = bonus.winMeter;
}

void Load(Game& game) {
    const Ref<PrepStage> prepStage = game.Make<PrepStage>();
    prepStage->exec = Prepare;
    prepStage->DeriveNextState = DeriveNextState;
    prepStage->SetBannerMessages = SetBannerMessages;
    prepStage->SetMeterPanelMessages = SetMeterPanelMessages;
    game.MainUtility->PrepStage = prepStage;
}

const Module module{"MainUtility/MainPrepStage", Load};

}  // namespace
}  // namespace rw
