// The free games' win cycle: the bonus symbols stay still on the reels while the other marked wins keep moving, and the
// cycle may end once it has come to the bonus symbol's award.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM050.winCycle";
constexpr std::string_view CycleId = "QIM050.CycleAward";

// Before the earlier start, so that it never hides a bonus symbol for the continuous animation.
void StillBonusSymbols(State& self, State* previous) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    StageUtility& utility = game.Utility();
    const int bonus = stage.GetBonusSymbol();
    for (int reel = 1; reel <= stage.GetReelCount(); ++reel)
        for (int segment = 1; segment <= stage.GetSegmentCount(reel); ++segment) {
            const int* const symbol = FindCell(utility.VisibleSymbols, reel, segment);
            if (!symbol || *symbol != bonus) continue;
            if (bool* const marked = FindCell(utility.AnimateMatrix, reel, segment)) *marked = false;
            if (utility.HasSymbolAttr())
                if (SymbolCell* const cell = FindCell(utility.SymbolAttr(), reel, segment)) cell->animatedWin = false;
        }
    self.Parent(Id).OnStateStart.Get()(self, previous);
}

// The marked wins move every frame, whatever the layout says of continuous animation; a zoomed cycle draws its own.
Ref<State> KeepMarkedWinsMoving(State& self) {
    Ref<State> next = self.Parent(Id).exec.Get()(self);
    if (!self.game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) self.As<WinCycle>().DoContinuousAnimation(nullptr);
    return next;
}

host::Award* ShownOnceAtBonus(CycleAward& self, WinCycle& state) {
    host::Award* const award = self.Parent(CycleId).CallFor(self, state);
    Game& game = self.game;
    if (award && award->type == game.Stage->GetBonusSymbol()) game.Utility().allAwardsShown = true;
    return award;
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.BonusStates.Slot<WinCycle>("winCycle"), Id);
    winCycle->OnStateStart = StillBonusSymbols;
    winCycle->exec = KeepMarkedWinsMoving;
    winCycle->CycleAward = extendWithId(winCycle->CycleAward, CycleId);
    winCycle->CycleAward->exec = ShownOnceAtBonus;
    game.BonusStates.winCycle = winCycle;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
