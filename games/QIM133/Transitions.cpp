// The intro into the free games keeps the family's presentation but ends with its roll-up and swaps at the layout's time;
// a retrigger pop-up keeps the story's banner up across its swap.
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

constexpr int CreditRollup = 2;

void KeepBanner(Previous<&TransitionState::SwapStages> previous, TransitionState& self) {
    BannerManager& banners = *self.game.BannerManager;
    const int shown = banners.currentBanner;
    previous(self);
    banners.currentBanner = shown;
}

void Load(Game& game) {
    Conditions& when = *game.Transition->Condition;
    TransitionState& intro = *game.TransitionStates.Slot<TransitionState>("TransitionIntro");
    intro.StateDoneCondition = when.AssetComplete(CreditRollup);
    intro.SwapStageCondition = when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_INTRO_TIME"));
    game.TransitionStates.Slot<BranchState>("Retrigger")->InnerState->SwapStages.Wrap(KeepBanner);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
