// The win cycle steps every 2 s and passes over the mystery awards, which the reveal shows after the explosion. Its frame
// neither resets the zoom, nor notes when the roll-up ended, nor alternates the left message, nor vibrates.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

Ref<State> Frame(WinCycle& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    RollupPlayer& rollup = *game.RollupPlayer;
    (*utility.CommonRender)();
    rollup.Update();
    const Act& act = game.CurrentAct();
    if (const host::Award* award = act.awards.Find(utility.CurrentAward)) {
        if (game.Now() > utility.timer + self.CycleLength) {
            award = (*self.CycleAward)(self);
            if (award) game.SystemText->Update->ShowWin(*award, utility.CurrentLine, self.GetAwardColor(*award));
        }
        if (award) self.DrawAward(*award);
    } else {
        utility.allAwardsShown = true;
    }
    (*utility.DrawSymbols)();
    if (rollup.IsCelebrating())
        self.DoCelebration();
    else if (game.Slot->IsSoundPlaying("Celebration"))
        game.Slot->StopSound("Celebration");
    const int acts = game.CurrentResult().acts.size();
    if (!rollup.IsRollingUp() && game.StageName() == "Main" && utility.CurrentAct == acts && !act.nextStageKey && !game.TransitionPlaying &&
        game.Platform && game.Platform->Input)
        game.Platform->Input->Enable(true);
    return self.SubDeriveNextState("winCycle");
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = extend("winCycle", game.MainStates.winCycle);
    winCycle->exec = Frame;
    winCycle->CycleLength = 2.0;
    winCycle->CycleAward->exec.Wrap(SkipMysteryAwards);
    winCycle->OnStateEnd.Wrap(SecondAwardForN2);
    game.MainStates.winCycle = winCycle;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
