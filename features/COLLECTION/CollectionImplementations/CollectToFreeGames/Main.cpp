// The collect to free games, main side: the meter, its reset as the main stage starts, and a fresh meter after every
// retrigger presentation.
#include "common/TransitionState.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Reset(Game& game) {
    BonusSpellingMeterOf(game).Reset();
}

void RestartAfterRetrigger(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    CollectionMeter& meter = BonusSpellingMeterOf(self.game);
    meter.Reset();
    meter.Activate();
}

void Load(Game& game) {
    LoadMainSide(game, "CollectionImplementations/CollectToFreeGames/Meter", Reset);
    // The retrigger transition that stands now; a layer that builds another later adds the same step to it.
    const Ref<State> retrigger = game.TransitionStates.Find("Retrigger");
    BranchState* const branch = retrigger ? retrigger->TryAs<BranchState>() : nullptr;
    if (branch && branch->InnerState) branch->InnerState->OnStateEnd.Wrap(RestartAfterRetrigger);
}

const Module module{"CollectionImplementations/CollectToFreeGames/Main", Load};

}  // namespace
}  // namespace rw
