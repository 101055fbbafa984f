// After the bonus, the message area alternates the game-over message with the main win meter's total, beginning with the
// game over; and the roll-up that the return started advances every frame.
#include "common/MainStates/WinCycle.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void HandleSwapMessageLeftBonusReturn(Game& game, const EventArgs&) {
    bool& showing = SuperSelectOf(game).showingGameOver;
    showing = !showing;
    if (showing)
        game.SystemText->Update->GameOverWinCycle();
    else if (game.MainUtility->winMeter > 0)
        game.SystemText->Update->ShowTotalWin(game.MainUtility->winMeter, false);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    // The event calls the member, so the new body is the one that answers it.
    state.HandleSwapMessageLeftBonusReturn = HandleSwapMessageLeftBonusReturn;
    state.DeriveNextState.Wrap(RollingUpEveryFrame);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace

Ref<State> RollingUpEveryFrame(Previous<&State::DeriveNextState> previous, State& self, std::string_view name) {
    self.game.RollupPlayer->Update();
    return previous(self, name);
}

}  // namespace rw
