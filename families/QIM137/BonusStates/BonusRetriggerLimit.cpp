// "RetriggerLimit": over the resting reels, the limit picture and the spin cap for the layout's time; then the win cycle,
// whose roll-up this state starts, as the animate state did not.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM137/QIM137.h"

namespace rw {
namespace {

// Load registers a bonus state that the animate state's FinishState names when the spin cap cut a
// retrigger. OnStateStart stamps the bonus utility's timer, Frame draws the message over the
// reels, and DeriveNextState compares the clock with that stamp to hold the state or leave for the
// win cycle.
void OnStateStart(State& self, State*) {
    self.game.BonusUtility->timer = self.game.Now();
}

Ref<State> Frame(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.CommonRender)();
    (*utility.DrawSymbols)();
    const int layer = game.Layer("TransitionFromBonus");
    // CheckRetriggerLimit chose this picture before the state was entered: one for a single game
    // of room left, another for any other room.
    game.Slot->DrawSprite(StoryWinsOf(*game.BonusUtility).RetriggerLimitSprite, 0, 0, layer, {}, nullptr, 1, 1);
    const int cap = game.BonusStage ? game.BonusStage->spinCap() : 0;
    game.Slot->DrawString("RetriggerLimitFont", Cat(cap), 0, 0, layer + 1, Align::Center, {}, std::nullopt, std::nullopt, {});
    return self.DeriveNextState("RetriggerLimit");
}

Ref<State> DeriveNextState(State& self, std::string_view) {
    Game& game = self.game;
    // The comparison includes the limit: with a DURATION of 3, an elapsed 3 still holds the
    // message and only more than 3 lets it go.
    if (game.Now() - game.BonusUtility->timer <= LayoutScenes(game).GetSceneFloat("RETRIGGER_LIMIT", "DURATION"))
        return game.SlotState->DeriveNextState(self, "invalid");
    // The roll-up has to start before the state changes; an act without a win skips it but still
    // goes on to the win cycle.
    if (game.Utility().parseAwards->ComputeWin() > 0) (*game.Utility().GoToWinCycle)();
    return game.SlotState->DeriveNextState(self, "winCycle");
}

void Load(Game& game) {
    const Ref<State> state = game.Make<State>("RetriggerLimit");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->DeriveNextState = DeriveNextState;
    game.BonusStates.Add(state);
}

const Module module{"BonusStates/BonusRetriggerLimit", Load};

}  // namespace
}  // namespace rw
