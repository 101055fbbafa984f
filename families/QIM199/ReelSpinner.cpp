// The reel stops: the pick symbol is named for the anticipation rules, a landing reel plays its stop and smart sounds, and
// anticipation is decided when a reel lands rather than when its spin ends, with the later reels spaced five advances apart
// once an anticipation is cancelled. Only a reel that a landing slowed counts as anticipating, so a layout whose anticipation
// speed is the spin's own cancels nothing.
#include "common/Game.h"
#include "common/Library/AnticipationRelease.h"
#include "common/Library/Events.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {

int& AnticipatedPickSymbol(Game& game) {
    return game.Ext<AnticipationPick>().pickSymbol;
}

namespace {

void InitAnticipation(Previous<&SpinnerInit::AnticipationHandler> previous, SpinnerInit& self) {
    Game& game = self.game;
    // A symbol set without the pick symbol (the host's -1) has nothing of it to anticipate.
    AnticipatedPickSymbol(game) = game.MainStage->GetSymbolAtAttr("PickBonus", std::nullopt);
    previous(self);
}

int SmartReels(Game& game) {
    int smart = 0;
    for (const Ref<SpinRecord>& record : game.SpinnerState) smart += record->smartReel;
    return smart;
}

std::string GetSmartSound(StandardSpinner& self, int reel, std::optional<int>) {
    Game& game = self.game;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    int symbol = anticipation.Symbol();
    const List<int>* const picture = anticipation.ReelPicture.Find(reel);
    if (!picture || game.IntelliSymbols->NumOfSymOnReel(*picture, symbol) <= 0) symbol = AnticipatedPickSymbol(game);
    return Cat("BonusStop", SmartReels(game), game.MainStage->GetSymbolName(symbol));
}

void PassAnticipationOn(Game& game, int reel) {
    game.Print("*****Aniticipation triggered on reel {}", reel);
    game.Event->Trigger("AnticipationTriggered", reel);
    game.Stage->PlaySound("Anticipation", std::nullopt);
    SlowNextReelHoldingLater(game, reel);
    game.SpinnerState[reel + 1]->anticipating = true;
}

void CancelAnticipation(Game& game, int reel) {
    game.Print("*****Aniticipation Cancelled ******* ");
    game.Event->Trigger("AnticipationCancelled", reel);
    for (int later = reel + 1; later <= game.SpinnerState.size(); ++later) {
        SpinRecord& record = *game.SpinnerState[later];
        record.dontStop = false;
        record.advances = record.currentAdvanceCount - 5 * (later - 3);
    }
}

void ReelLand(SpinRecord& self) {
    Game& game = self.game;
    StandardSpinner& spinner = *game.StandardSpinner;
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex, reels = game.SpinnerState.size();
    const double pan = game.LYT.IsSet("SOUND.PAN_REEL_STOP") && reels > 1 ? -1 + 2.0 * (reel - 1) / (reels - 1) : 0;
    game.Stage->PlaySound(spinner.GetReelStopSound(reel, std::nullopt), Cat("pan=", NumberText(pan)));
    if (anticipation.smartSound.ValueOr(reel)) {
        self.smartReel = true;
        game.Stage->PlaySound(spinner.GetSmartSound(reel, std::nullopt), std::nullopt);
    }
    if (anticipation.antiTrigger.ValueOr(reel) && !self.slammed && reel < reels)
        PassAnticipationOn(game, reel);
    else if (self.anticipating && self.speed == anticipation.speed)
        CancelAnticipation(game, reel);
}

void OnReelLand(SpinnerInit& self, int numReels) {
    InstallOnEveryReel(self.game, numReels, &SpinRecord::OnReelLand, ReelLand);
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    SpinnerInit& init = *spinner.Start->Init;
    init.AnticipationHandler.Wrap(InitAnticipation);
    init.OnSpinDone = InstallSpinDoneWithoutAnticipation;
    init.OnReelLand = OnReelLand;
    spinner.GetSmartSound = GetSmartSound;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw::QIM199
