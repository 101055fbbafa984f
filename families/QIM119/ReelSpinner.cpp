// A reel that lands with the anticipation trigger slows the next reel itself, whatever the layout's anticipation switch says;
// in the main stage a trigger on the fourth reel gives the fifth an anticipation of its own length.
#include "common/Game.h"
#include "common/Library/ReelLanding.h"
#include "common/Library/Spinner.h"
#include "common/StageUtility.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

void AnticipationHandler(Previous<&SpinnerInit::AnticipationHandler> previous, SpinnerInit& self) {
    previous(self);
    Game& game = self.game;
    rw::AnticipationHandler& anticipation = *game.AnticipationHandler;
    const double length = game.LYT.Number("SPINNER.ANTICIPATION.SYMBOL.LENGTH_REEL_4", 0);
    anticipation.Ext<Reel4Anticipation>().advanceReel4 = game.SpinnerConfig->CalculateAdvanceCount(length, 0, anticipation.speed, false);
}

// Only the trigger and the slam are tested.
void AnticipateNextReel(Previous<&SpinRecord::OnSpinDone> previous, SpinRecord& self) {
    previous(self);
    Game& game = self.game;
    rw::AnticipationHandler& anticipation = *game.AnticipationHandler;
    const int reel = self.reelIndex;
    if (!anticipation.antiTrigger.ValueOr(reel) || self.slammed || !game.SpinnerState.Has(reel + 1)) return;
    SpinRecord& next = *game.SpinnerState[reel + 1];
    next.speed = anticipation.speed;
    const bool fourth = !game.InBonus() && reel == 4;
    SpinOnFor(game, next, fourth ? anticipation.Ext<Reel4Anticipation>().advanceReel4 : anticipation.advance);
}

void OnSpinDone(Previous<&SpinnerInit::OnSpinDone> previous, SpinnerInit& self, int numReels) {
    previous(self, numReels);
    WrapOnEveryReel(self.game, numReels, &SpinRecord::OnSpinDone, AnticipateNextReel);
}

void Load(Game& game) {
    SpinnerInit& init = *game.StandardSpinner->Start->Init;
    init.AnticipationHandler.Wrap(AnticipationHandler);
    init.OnSpinDone.Wrap(OnSpinDone);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
