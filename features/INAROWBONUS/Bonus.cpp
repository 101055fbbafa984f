// The in-a-row bonus's root: the progression and the reveal state, and the bonus entry that covers the cells and sets the
// multiplier.
#include "common/Library/Events.h"
#include "features/INAROWBONUS/InARowBonus.h"

namespace rw {
namespace {

void SwapStagesHandler(StageUtility& self) {
    Game& game = self.game;
    Reset(game);
    InARowOf(game).Multiplier = InARowConfig(game, "TRIGGER_MULTIPLIER");
    self.Ext<InARowStage>().baseWin = game.MainUtility->winMeter;
}

void OnSwapToBonus(Game& game) {
    game.BonusUtility->Ext<InARowStage>().SwapStagesHandler();
}

void Load(Game& game) {
    game.Load("InARowBonus");
    game.Load("InARowReveal");
    game.BonusUtility->Ext<InARowStage>().SwapStagesHandler = SwapStagesHandler;
    game.Event->Register("SwapStages:Bonus", OnSwapToBonus);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
