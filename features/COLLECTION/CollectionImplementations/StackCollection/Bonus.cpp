// The stack collection, bonus side: the common render draws the meter, the bonus stage's start plays its intro, and after
// each free spin's win cycle or idle state the "collection" state collects the stacks on the reels.
#include "common/Library/ShadowState.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "features/COLLECTION/CollectionImplementations/Implementations.h"

namespace rw {
namespace {

void Activate(Game& game) {
    StackCollectionOf(game).Activate();
}

// The first chance after each reset, before the bonus's first free spin, is passed over. A visit to the pay table or a
// level-up comes back to the state it left, so it is no chance: collecting before it would send the return here again.
bool EntryCondition(InsertedState& self, std::string_view next) {
    if (next == "paytable" || next == "levelUp") return false;
    return !std::exchange(StackCollectionOf(self.game).Ext<StackMeter>().initialBonusSpin, false);
}

void OnStateStart(State& self, State*) {
    StackCollectionOf(self.game).Ext<StackMeter>().BeginCollection();
}

Ref<State> Collect(State& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    (*utility.DrawSymbols)();
    (*utility.CommonRender)();
    if (!StackCollectionOf(game).Ext<StackMeter>().finishedCollecting) return self.DeriveNextState(self.Name);
    return self.DeriveNextState(self.As<InsertedState>().GetNextState());
}

void Load(Game& game) {
    HookBonusCommonRender(game, RenderAndUpdate<StackCollectionOf>);
    HookBonusStageStart(game, Activate);
    const Ref<InsertedState> state = game.ShadowState->InsertAfter({"winCycle", "idle"}, BonusOnly, "collection", Collect);
    state->EntryCondition = EntryCondition;
    state->OnStateStart = OnStateStart;
    game.ShadowStates["StackCollectionShadowState"] = state;
}

const Module module{"CollectionImplementations/StackCollection/Bonus", Load};

}  // namespace
}  // namespace rw
