// The older generation's transition states. A state resets only its own components as it starts, and while it runs its
// movies say whether it plays (`TransitionPlaying`), which its end clears; the swap has the host apply the act's triggers
// first and raises no event; a branch draws the stage before the interrupted state; no branch tells the presentation
// bridge. It has no animation component and no per-frame hook.
#include "archive/TransitionState.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/TransitionFrame.h"

namespace rw {

ArchivedTransition& ArchivedTransitionOf(Game& game) {
    return game.Transition->Ext<ArchivedTransition>();
}

namespace {

bool LeadsNowhere(const StateTarget& next) {
    const Ref<State>* const state = std::get_if<Ref<State>>(&next);
    return std::holds_alternative<std::monostate>(next) || (state && !*state);
}

// A state that is done and has nowhere to go would hold the game for good, so one without a next state is not entered.
// The transition counts as running from its start: a swap in its first frame hands it to the new stage.
void OnStateStart(TransitionState& self, State* previous) {
    Game& game = self.game;
    if (LeadsNowhere(self.NextState)) Fail("the transition state {} has no next state, so it would never end", self.Name);
    if (self.IsInitial) self.StartTransitionChain(previous);
    for (const Owned<Component>& component : self.Components)
        if (component->Reset) component->Reset();
    self.StagesHaveSwapped = false;
    self.StartTime = game.Now();
    game.CurrentTransition = self;
}

void StartTransitionChain(TransitionState& self, State* previous) {
    Game& game = self.game;
    self.StageAtStart = game.StageName();
    self.SubState = previous;
    Quillon(game, "OnTransitionStart");
}

void SwapStages(TransitionState& self) {
    Game& game = self.game;
    game.Slot->ProcessTransitionTriggers();
    game.Slot->SwapStages();
    self.StagesHaveSwapped = true;
    // The state that the chain leads to draws under the rest of it.
    const std::string* const final = self.FinalName();
    self.SubState = final ? game.States().Find(*final) : nullptr;
    FollowStageSwap(game, self.StageAtStart, false);
}

// The older state has no per-frame hook: a body given to OnStateUpdate is never called.
Ref<State> Frame(TransitionState& self) {
    return TransitionFrame(self, false);
}

// A transition that is never done would hold the game for good.
Ref<TransitionState> New(Previous<&Transition::New> previous, Transition& self, const Components& components, const Ref<Condition>& done,
                         std::optional<Ref<Condition>> swap) {
    if (!done) Fail("a transition state needs the condition that ends it");
    const Ref<TransitionState> state = previous(self, components, done, std::move(swap));
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->StartTransitionChain = StartTransitionChain;
    state->SwapStages = SwapStages;
    return state;
}

// The inner state's chain starts under the state before the branch, which the branch has given it.
void StartBranchChain(TransitionState& self, State*) {
    self.StageAtStart = self.game.StageName();
}

void EnterBranch(BranchState& self, State* previous) {
    self.SubState = previous;
    self.InnerState->SubState = previous;
    self.InnerState->StartTransitionChain = StartBranchChain;
}

// A retrigger's predicate chooses in place of the chooser.
int ChosenIndex(BranchState& self) {
    if (const RetriggerLimit* const retrigger = self.FindExt<RetriggerLimit>()) return retrigger->limitPredicate(self.game) ? 2 : 1;
    return self.choose(self.game);
}

// One frame: the list chosen now goes to the inner state, which runs from the next frame on. A list that the branch lacks
// would leave the inner state with nothing to end on.
Ref<State> BranchFrame(BranchState& self) {
    Game& game = self.game;
    DrawStageUnderTransition(game, self.SubState);
    const int index = ChosenIndex(self);
    const auto chosen = self.Presentations.find(index);
    if (chosen == self.Presentations.end() || !chosen->second) Fail("the branch has no presentation {}", index);
    TransitionState& inner = *self.InnerState;
    inner.Components.clear();
    for (const Ref<Component>& component : chosen->second->items) inner.Components.push_back(Owned<Component>(component));
    inner.NextState = self.NextState;
    return self.InnerState;
}

Ref<BranchState> Branch(Transition& self, const BranchState::Chooser& choose, const std::map<int, Ref<ComponentList>>& presentations,
                        const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    Game& game = self.game;
    const Ref<BranchState> branch = game.Make<BranchState>("Branch");
    branch->choose = choose;
    branch->Presentations = WithCommonPresentations(game, presentations);
    branch->InnerState = self.New({}, done, std::move(swap));
    branch->Layer = branch->InnerState->Layer;
    branch->OnStateStart = EnterBranch;
    branch->exec = BranchFrame;
    return branch;
}

Ref<BranchState> Retrigger(Transition& self, const ArchivedTransition::LimitPredicate& limitPredicate, const Ref<ComponentList>& freeSpins,
                           const Ref<ComponentList>& limit, const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    Game& game = self.game;
    const Ref<BranchState> branch = self.Branch({}, {{1, freeSpins}, {2, limit}}, done, std::move(swap));
    branch->Ext<RetriggerLimit>().limitPredicate = limitPredicate;
    branch->Layer = branch->InnerState->Layer = TransitionLayer(game, "Retrigger");
    branch->NextState = std::string("freeSpinMeterRollup");
    return branch;
}

void Load(Game& game) {
    Transition& transition = *game.Transition;
    transition.New.Wrap(New);
    transition.Branch = Branch;
    // The retrigger is the two-list one; there is no animation component and no transition demo.
    ArchivedTransitionOf(game).Retrigger = Retrigger;
    transition.Retrigger.Clear();
    transition.Animation.Clear();
    transition.Demo = nullptr;
}

const Module module{"TransitionState", Load};

}  // namespace
}  // namespace rw
