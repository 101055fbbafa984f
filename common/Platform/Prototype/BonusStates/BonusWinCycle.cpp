// The bonus win cycle ends as the main one does: it takes the main win cycle's end as the main overrides left it.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    const Ref<WinCycle> main = game.MainStates.winCycle;
    const Ref<WinCycle> bonus = game.BonusStates.winCycle;
    if (!main || !bonus || bonus == main) return;
    bonus->DeriveNextState = main->DeriveNextState;
    bonus->CelebrationMovie = main->CelebrationMovie;
    bonus->CelebrationPosition = main->CelebrationPosition;
    bonus->WinBoxSize = main->WinBoxSize;
    bonus->FinishActAlternativeCheck = main->FinishActAlternativeCheck;
    bonus->FinishActAlternative = main->FinishActAlternative;
    bonus->ShouldTransitionStates = main->ShouldTransitionStates;
    bonus->BackgroundOverlayAsset = game.LYT.Text("WINCYCLE.FLASH_ROYALS_WITH_ASSET", "");
}

const Module module{"Platform/Prototype/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
