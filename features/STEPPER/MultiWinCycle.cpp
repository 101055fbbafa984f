// An act with several awards first shows all of them at once, for one cycle length, before the win cycle takes them one by
// one. The drawing is the stepper win cycle's, through a copy of the main win cycle as it is when this module loads.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/StateTable.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

bool EntryCondition(MultiWinCycle& self, std::string_view) {
    return self.game.CurrentAct().awards.size() > 1;
}

void OnStateStart(MultiWinCycle& self, State*) {
    Game& game = self.game;
    WinCycle& drawing = *self.drawing;
    self.awardList = game.CurrentAct().awards;
    game.Stage->RewindMovie(game.MainStates.winCycle->CelebrationMovie);
    ClearStepperMarks(game);
    for (const host::Award& award : self.awardList) MarkStepperAward(drawing, award);
    self.StartTime = drawing.blendTimer = game.Now();
}

void DrawAwards(MultiWinCycle& self) {
    DrawStepperCells(*self.drawing);
}

Ref<State> Body(MultiWinCycle& self) {
    Game& game = self.game;
    (*game.Utility().CommonRender)();
    self.DrawAwards();
    RollupPlayer& rollup = *game.RollupPlayer;
    if (rollup.IsRollingUp()) rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    if (game.Now() - self.StartTime > self.drawing->CycleLength) return self.DeriveNextState(self.GetNextState());
    return self.DeriveNextState(self.Name);
}

void OnStateEnd(MultiWinCycle& self, State*) {
    self.game.MainStates.winCycle->MoviesToRewind.insert("BO1");
}

void Load(Game& game) {
    const Ref<MultiWinCycle> state = game.ShadowState->InsertBefore<MultiWinCycle>({"winCycle"}, BothStages, "MultiWinCycle", Body);
    state->drawing = TableCopy(game.MainStates.winCycle);
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->DrawAwards = DrawAwards;
}

const Module module{"MultiWinCycle", Load};

}  // namespace
}  // namespace rw
