// After the bonus a tumbling main stage goes straight to its win cycle, and notes what the bonus added to its win.
#include "common/Game.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    TumblingBonusCredits& credits = game.Ext<TumblingBonusCredits>();
    credits.AdditionalBonusCredits = game.BonusUtility->winMeter - credits.PreBonusWinnings;
}

void Load(Game& game) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.OnStateStart.Wrap(OnStateStart);
    state.GoToWinCycle = [](ReturnFromBonus& self) { return self.game.MainUtility->tumbling; };
}

const Module module{"MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw
