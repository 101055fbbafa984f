// "UnChosenReveal": the tier's win rolls up, with its celebration, over the board whose other picks show dimmed what they
// held; after at least 3 s the board moves up a tier, or the pick's music ends and its outro follows.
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
    if (!PickEndsWithTier(game)) return self.DeriveNextState("PickMove");
    // The music ends in the frame that chooses the outro, even where a level-up is shown before it.
    game.Stage->StopSound("PBUnderscore");
    game.Stage->PlaySound("PBUnderscoreTerm");
    return self.DeriveNextState("PickOutro");
}

// The tier move already shows the new tier's background.
void OnStateEnd(State& self, State* next) {
    if (IsNamed(next, "PickMove")) PickProgressionOf(self.game).InitPickTier();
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
