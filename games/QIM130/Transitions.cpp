// The retrigger pop-up of the free games: from fifty free games on the meter, fixed whatever the stage's cap, it shows the
// limit's movie in place of the spins added.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/PopUpRetrigger.h"
#include "common/StageUtility.h"

namespace rw::QIM130 {
namespace {

constexpr int LimitFrom = 50;

// Chosen as the retrigger starts, before the meter counts the spins it adds.
int RetriggerBranch(Game& game) {
    return game.BonusUtility->totalFreeSpinsMeter >= LimitFrom ? 2 : 1;
}

void Load(Game& game) {
    Transition& t = *game.Transition;
    t.GetRetriggerBranch = RetriggerBranch;
    game.TransitionStates["Retrigger"] = PopUpOrLimitRetrigger(t, t.GetRetriggerBranch.Get());
    game.Debug->Flags.SuppressAssetWarnings = true;
    game.Debug->Flags.TraceStateMachine = true;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM130
