// After a bonus the big-win pop-up is measured once more, on the main win meter: a free-games total and a pick win in the
// same spin count together. The presentation-complete report that goes with it is made once for each visit of the state.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Publisher/VRX/Social.h"
#include "common/StageUtility.h"

namespace rw::QIM184 {
namespace {

struct PresentationReport : Extension<rw::State> {
    bool made = false;
};

void ReportAnew(Previous<&rw::State::OnStateStart> previous, rw::State& self, rw::State* last) {
    self.Ext<PresentationReport>().made = false;
    previous(self, last);
}

Ref<rw::State> MainWinBigWinCheck(Previous<&rw::State::DeriveNextState> previous, rw::State& state, std::string_view name) {
    Ref<rw::State> next = previous(state, name);
    Game& game = state.game;
    WinCycle& self = state.As<WinCycle>();
    if (!next) return next;
    bool& reported = state.Ext<PresentationReport>().made;
    if (!reported && self.IsPresentationComplete(next->Name)) {
        ReportPresentationComplete(game, true);
        reported = true;
    }
    if (!RequestBonusBigWinPopup(game, game.MainUtility->winMeter)) return next;
    return game.SlotState->DeriveNextState(state, "levelUp");
}

void Load(Game& game) {
    const Ref<WinCycle> state = game.MainStates.returnFromBonusWinCycle;
    if (!state) return;
    state->OnStateStart.Wrap(ReportAnew);
    state->DeriveNextState.Wrap(MainWinBigWinCheck);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw::QIM184
