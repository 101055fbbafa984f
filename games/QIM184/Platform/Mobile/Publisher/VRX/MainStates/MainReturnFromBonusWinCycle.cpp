// After a bonus the big-win pop-up is measured once more, on the main win meter: a free-games total and a pick win in the
// same spin count together. The presentation-complete report goes with every derivation that finds the presentation done.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/StageUtility.h"

namespace rw::QIM184 {
namespace {

Ref<rw::State> MainWinBigWinCheck(Previous<&rw::State::DeriveNextState> previous, rw::State& state, std::string_view name) {
    Ref<rw::State> next = previous(state, name);
    if (!next) return next;
    Game& game = state.game;
    if (state.As<WinCycle>().IsPresentationComplete(next->Name)) ReportPresentationComplete(game, true);
    if (!RequestBonusBigWinPopup(game, game.MainUtility->winMeter)) return next;
    return game.SlotState->DeriveNextState(state, "levelUp");
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->DeriveNextState.Wrap(MainWinBigWinCheck);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM184
