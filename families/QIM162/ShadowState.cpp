// After a spin whose winning super symbols were broken up for the win cycle, an overlay bursts over their cells before the
// roll-up starts. The award parsing that the spin leaves to this state runs as it begins, so that the break-up comes first.
#include "common/Library/ShadowState.h"

#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM162/QIM162.h"

namespace rw {

BurstState& BurstOf(Game& game) {
    return game.States().Find("BurstSomething")->As<BurstState>();
}

namespace {

void OnStateStart(State& state, State*) {
    BurstState& self = state.As<BurstState>();
    Game& game = self.game;
    if (self.afterFunctor) {
        self.afterState = self.afterFunctor();
        self.afterFunctor.Clear();
    }
    self.ExtraDelayTimer = 0;
    if (self.ReplacedSS.empty()) return;
    game.Stage->RewindMovie(self.MovieName);
    game.Stage->PlaySound(self.MovieName);
}

Ref<State> Frame(State& state) {
    BurstState& self = state.As<BurstState>();
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    bool playing = false;
    for (const ReplacedLocation& location : self.ReplacedSS)
        ForEachCell(location, [&](int reel, int row) {
            playing |= game.Symbol->Animate(reel, row, self.MovieName, false, std::nullopt, 0.5, 0.5, 0.0, 10.0);
        });
    if (playing) return self.DeriveNextState(self.Name);
    // The pause follows a burst only: a spin with nothing broken up goes straight on.
    if (self.ReplacedSS.empty()) return self.DeriveNextState(self.GetNextState());
    if (self.ExtraDelayTimer == 0) self.ExtraDelayTimer = game.Now() + self.ExtraDelay;
    if (game.Now() < self.ExtraDelayTimer) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(self.GetNextState());
}

// The roll-up that the award parsing held back for the burst.
void OnStateEnd(State& state, State* next) {
    BurstState& self = state.As<BurstState>();
    Game& game = self.game;
    if (!self.ReplacedSS.empty() && next && next->Name == "winCycle") {
        game.Print("Not enough to animate");
        (*game.Utility().GoToWinCycle)();
    }
    self.ReplacedSS.clear();
    self.ExtraDelayTimer = 0;
}

void Load(Game& game) {
    const Ref<BurstState> burst = game.ShadowState->InsertAfter<BurstState>({"spin"}, BothStages, "BurstSomething", Frame);
    burst->OnStateStart = OnStateStart;
    burst->OnStateEnd = OnStateEnd;
}

const Module module{"ShadowState", Load};

}  // namespace
}  // namespace rw
