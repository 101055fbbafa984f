// "UnChosenReveal": the tier's win rolls up, with its celebration, over the board whose other picks show dimmed what they
// held; after at least 3 s the board moves up a tier, or the pick ends with its outro, which takes the pick's music with it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

void DrawBoard(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(false);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index) pick.DrawPick(index, true);
}

Ref<State> Frame(State& state) {
    UnChosenReveal& self = state.As<UnChosenReveal>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(false);
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Update();
    if (rollup.IsCelebrating()) game.MainStates.winCycle->DoCelebration();
    for (int index = 1; index <= pick.ChoicesPerTier; ++index) pick.DrawPick(index, true);
    if (rollup.IsRollingUp() || game.Now() - utility.timer <= self.MinimumTime) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(PickEndsWithTier(game) ? "PickOutro" : "PickMove");
}

// The music ends as the outro takes over, and only then: a level-up shown first returns here. The outro runs as its inner
// state, under a name of its own.
void OnStateEnd(State& self, State* next) {
    Game& game = self.game;
    if (IsNamed(next, "PickMove")) PickProgressionOf(game).InitPickTier();
    if (IsNamed(next, "PickMove") || IsNamed(next, "PickLevelUp") || !PickEndsWithTier(game)) return;
    game.Stage->StopSound("PBUnderscore");
    game.Stage->PlaySound("PBUnderscoreTerm");
}

// Under the outro's first second.
void TransitionCallback(State& self) {
    DrawBoard(self.game);
}

void Load(Game& game) {
    const Ref<UnChosenReveal> reveal = game.Make<UnChosenReveal>("UnChosenReveal");
    reveal->exec = Frame;
    reveal->OnStateEnd = OnStateEnd;
    reveal->TransitionCallback = TransitionCallback;
    game.MainStates.Add(reveal);
}

const Module module{"MainStates/Pick_Bonus/UnChosenReveal", Load};

}  // namespace
}  // namespace rw::QIM079
