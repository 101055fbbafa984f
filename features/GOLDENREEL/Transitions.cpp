// Every bonus begins without golden reels; a retrigger keeps them.
#include "common/Game.h"
#include "common/TransitionState.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

// Holds the transition's earlier SwapStages so that the replacement can still run it.
struct GoldenReelIntro : Extension<TransitionState> {
    HOOK(goldenReel_SwapStages, void());
};

// The earlier swap runs first, and the golden flags are cleared after it.
void SwapStages(TransitionState& self) {
    self.Ext<GoldenReelIntro>().goldenReel_SwapStages();
    if (self.game.BonusUtility) GoldenReelsOf(self.game).ClearReelsTurnedGolden();
}

void Load(Game& game) {
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    TransitionState* const transition = intro ? intro->TryAs<TransitionState>() : nullptr;
    if (!transition) return;
    // Saved before the next line replaces the hook; in the other order SwapStages would call
    // itself without end.
    transition->Ext<GoldenReelIntro>().goldenReel_SwapStages = transition->SwapStages.Get();
    transition->SwapStages = SwapStages;
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
