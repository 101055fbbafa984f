// A bonus-symbol win whose sound "BO" played ends its animation with that sound; with nothing rolling up, the underscore
// comes back, and when the act has no win for the win cycle to roll up either, the win cycle is passed over: its own rule,
// with every award shown, finishes the act. (The win cycle's start is what counts the act's win onto the meters.)
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"

namespace rw {
namespace {

constexpr std::string_view BonusWinSound = "BO";

std::string PassOverWinCycle(Previous<&Animate::FinishState> previous, Animate& self, std::string_view proposed) {
    std::string next = previous(self, proposed);
    Game& game = self.game;
    if (!(self.Finished || self.Slammed) || game.BonusUtility->parseAwards->winSound != BonusWinSound) return next;
    game.Stage->StopSound(BonusWinSound);
    if (game.RollupPlayer->IsRollingUp()) return next;
    game.UnderscoreMusic->SetUnderscoreVolume(1, std::nullopt);
    if (next != "winCycle" || game.MainUtility->parseAwards->ComputeWin() > 0) return next;
    game.Utility().allAwardsShown = true;
    const Ref<State> after = game.States().winCycle->SubDeriveNextState(next);
    return after ? after->Name : next;
}

void Load(Game& game) {
    game.BonusStates.animate->FinishState.Wrap(PassOverWinCycle);
}

const Module module{"BonusStates/BonusAnimate", Load};

}  // namespace
}  // namespace rw
