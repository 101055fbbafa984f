// Transition states: per frame they draw the stage, present their components, swap the stages once and lead on when done.
#include "common/TransitionState.h"

#include <algorithm>

#include "common/BonusRoot.h"
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionDemo.h"
#include "common/TransitionFrame.h"
#include "host/Host.h"

namespace rw {

namespace {

void ReloadSettings(Game& game, bool asSwap) {
    if (game.Platform && game.Platform->Settings) game.Platform->Settings->Reload(asSwap);
}

// The symbol attributes are made again only when the stage name really differs, while the banner
// goes back to the first in either case. A demo run, which swaps no stages, thus leaves the
// attributes as they are.
void RenewAfterSwap(Game& game, std::string_view stageBefore) {
    if (game.StageName() != stageBefore) game.VisibleSymbolAttr->Init();
    game.BannerManager->currentBanner = 1;
}

}  // namespace

void FollowStageSwap(Game& game, std::string_view stageBefore, bool reloadAsSwap) {
    ReloadSettings(game, reloadAsSwap);
    RenewAfterSwap(game, stageBefore);
}

void SwapStagesAndFollow(Game& game) {
    // An owned copy of the name, taken before the swap, because afterwards StageName gives the new
    // stage and the two could not be compared.
    const std::string before(game.StageName());
    game.Slot->SwapStages();
    game.Event->Trigger(Cat("SwapStages:", game.StageName()));
    FollowStageSwap(game, before);
}

// The name is kept in the state as well as in the table, because DeriveNextTransition falls back
// on it when the target holds no name. A state already under that name is replaced.
void AddTransitionState(Game& game, std::string_view name, const Ref<TransitionState>& state) {
    state->Name = name;
    game.TransitionStates[name] = state;
}

// For a name "X" this adds two host entries, "XStart" with the start body and "X" with the frame
// body, the same names that the demo builds when it runs a host-driven transition.
void detail::AddLegacyEntries(Game& game, std::string_view name, BodyOf<&State::exec> start, BodyOf<&State::exec> body) {
    for (const auto& [entryName, entryBody] : {std::pair{Cat(name, "Start"), start}, {std::string(name), body}}) {
        const Ref<State> entry = game.Make<State>(entryName);
        entry->exec = entryBody;
        game.SlotStates.Add(entry);
    }
    // A null entry takes the place of any state filed under this name, so a lookup finds none and
    // the demo turns to the host entries instead.
    game.TransitionStates[name] = nullptr;
}

// Overwrites the name or state that this link led to. A link that is not terminal hands its
// SubState on at its end instead of ending the chain, and one that is not initial does not start
// the chain again.
TransitionState& TransitionState::Chain(TransitionState& next) {
    NextState = Ref<State>(next);
    IsTerminal = false;
    next.IsInitial = false;
    return *this;
}

namespace {

// Resets just one of the two kinds of component: those whose asset comes from a generator, or
// those whose asset is fixed. Components without a Reset hook are passed over.
void ResetWhere(TransitionState& state, bool generatorAssets) {
    for (const Owned<Component>& component : state.Components)
        if (component->HasGeneratorAsset() == generatorAssets && component->Reset) component->Reset();
}

}  // namespace

// For a link joined to a transition that is already playing: the chain's start, which would have
// rewound the fixed assets, is past. They are rewound here for `next` and what follows it, and the
// mark makes OnStateStart reset only generator assets later. This link itself is left alone.
TransitionState& TransitionState::ChainWhileRunning(TransitionState& next) {
    Chain(next);
    for (TransitionState* const link : next.Links()) {
        ResetWhere(*link, false);
        link->IsInChain = true;
    }
    return *this;
}

// Null when the target is a name, is empty, or is a state of another kind; each of these ends the
// walk in Links.
TransitionState* TransitionState::NextLink() const {
    const Ref<State>* const next = std::get_if<Ref<State>>(&NextState);
    return next && *next ? (*next)->TryAs<TransitionState>() : nullptr;
}

// Starts with this link, so the result has at least one element, which Last relies on. For A to B
// and back to A it gives A, B.
std::vector<TransitionState*> TransitionState::Links() {
    std::vector<TransitionState*> links;
    // A chain that closes on itself ends where it would repeat.
    for (TransitionState* link = this; link && std::ranges::find(links, link) == links.end(); link = link->NextLink())
        links.push_back(link);
    return links;
}

TransitionState& TransitionState::Last() {
    return *Links().back();
}

// Points into the last link's NextState, so it must not be kept past a change of that target. Null
// when the chain closes on itself or its last link names no state.
const std::string* TransitionState::FinalName() {
    return std::get_if<std::string>(&Last().NextState);
}

int TransitionLayer(const Game& game, std::string_view name) {
    return game.LYT.Find(Cat("LAYERS.", name)).Int({}, 0);
}

// The stage is drawn first and the callback of the state beneath last, so that state's own drawing
// follows the symbols and the common render. Hooks that are not set are skipped.
void DrawStageUnderTransition(Game& game, const Ref<State>& below) {
    StageUtility& utility = game.Utility();
    if (utility.DrawSymbols) (*utility.DrawSymbols)();
    if (utility.CommonRender) (*utility.CommonRender)();
    if (below && below->TransitionCallback) below->TransitionCallback();
}

// List 0 holds what the other lists share, and its components come before their own: {0: a, 1: b,
// 2: c} becomes {0: a, 1: a b, 2: a c}. Joined lists are new objects, so the caller's lists stay
// unchanged. Without a list 0 the map is returned as it came.
std::map<int, Ref<ComponentList>> WithCommonPresentations(Game& game, const std::map<int, Ref<ComponentList>>& presentations) {
    std::map<int, Ref<ComponentList>> lists = presentations;
    const auto common = presentations.find(0);
    if (common == presentations.end()) return lists;
    for (auto& [index, list] : lists) {
        if (index == 0) continue;
        Components joined = common->second->items;
        for (const Ref<Component>& component : list->items) joined.push_back(component);
        list = game.Make<ComponentList>(std::move(joined));
    }
    return lists;
}

namespace {

bool ShowMeter(Game& game, std::string_view key) {
    return game.LYT.IsSet(Cat("PRESENTATION.", key));
}

}  // namespace

Ref<State> TransitionFrame(TransitionState& self, bool withUpdate) {
    Game& game = self.game;
    // One time for the whole frame: the components and both conditions are measured against the
    // same t, in seconds since OnStateStart.
    const double t = game.Now() - self.StartTime;
    // Unless the transition is done, the target is the state itself, which keeps it running for
    // another frame.
    StateTarget next = Ref<State>(self);
    DrawStageUnderTransition(game, self.SubState);
    for (int position = 1; position <= self.Components.size(); ++position) {
        const Ref<Component> component = self.Components[position];
        component->Present(t, self.Layer);
    }
    if (withUpdate) self.OnStateUpdate();
    // Read after OnStateUpdate, so a condition that the update sets already counts in this frame.
    const Ref<Condition> swap = self.SwapStageCondition;
    if (!self.StagesHaveSwapped && swap && swap->Evaluate(&self, t)) self.SwapStages();
    // A state with no target set stays on screen even when its done condition holds, since there
    // is nowhere to go.
    if (self.StateDoneCondition && self.StateDoneCondition->Evaluate(&self, t) && !std::holds_alternative<std::monostate>(self.NextState)) {
        // A transition that must change stages always does.
        if (swap && !self.StagesHaveSwapped) self.SwapStages();
        next = self.NextState;
    }
    return self.DeriveNextTransition(next);
}

namespace {

Ref<State> Frame(TransitionState& self) {
    return TransitionFrame(self, true);
}

// Handles three cases. A state becomes the current transition and is returned, also when it is
// this state going on for another frame. A name clears the current transition and goes to
// DeriveNextState. A null state or an empty target does the same with this state's own name.
Ref<State> DeriveNextTransition(TransitionState& self, const StateTarget& next) {
    Game& game = self.game;
    if (const Ref<State>* const state = std::get_if<Ref<State>>(&next); state && *state) {
        if (TransitionState* const link = (*state)->TryAs<TransitionState>(); link && link != &self) {
            // The next link gets the state to draw beneath it and the stage where the chain began.
            // EndTransitionChain runs on the last link, and without that stage it could not tell
            // whether the whole chain had changed stages.
            link->SubState = self.SubState;
            link->StageAtStart = self.StageAtStart;
        }
        game.CurrentTransition = *state;
        return *state;
    }
    game.CurrentTransition = nullptr;
    const std::string* const name = std::get_if<std::string>(&next);
    return self.DeriveNextState(name ? std::string_view(*name) : std::string_view(self.Name));
}

void OnStateStart(TransitionState& self, State* previous) {
    Game& game = self.game;
    if (self.IsInitial) {
        // Comes before everything else, because it records the starting stage and the state
        // beneath, which later steps and links use.
        self.StartTransitionChain(previous);
        if (!self.IsTerminal)
            // The fixed assets of every link are rewound once, when the chain starts.
            for (TransitionState* const link : self.Links()) {
                ResetWhere(*link, false);
                link->IsInChain = true;
            }
    }
    // The mark may have been set a few lines above, for this link too, so its fixed assets are not
    // rewound twice. Inside a chain they keep their progress from link to link; a state on its own
    // has all its components reset.
    if (self.IsInChain) {
        ResetWhere(self, true);
    } else {
        for (const Owned<Component>& component : self.Components)
            if (component->Reset) component->Reset();
    }
    game.TransitionPlaying = true;
    // Cleared at each start, because the same state object is played again and may swap once per
    // run.
    self.StagesHaveSwapped = false;
    self.StartTime = game.Now();
    // A swap in this very frame must find the transition running, or the new stage would not go on with it.
    game.CurrentTransition = self;
}

// The components are destroyed first; then the last link closes the chain, while an earlier one
// passes on the state beneath. That has to happen before SubState is cleared at the end.
void OnStateEnd(TransitionState& self, State* next) {
    for (const Owned<Component>& component : self.Components)
        if (component->Destroy) component->Destroy();
    if (self.IsTerminal)
        self.EndTransitionChain(next);
    else if (TransitionState* const link = next ? next->TryAs<TransitionState>() : nullptr)
        link->SubState = self.SubState;
    self.game.TransitionPlaying = false;
    self.SubState = nullptr;
}

void StartTransitionChain(TransitionState& self, State* previous) {
    Game& game = self.game;
    // Noted before any swap, so that EndTransitionChain can compare it with the stage where the
    // chain finishes.
    self.StageAtStart = game.StageName();
    self.SubState = previous;
    Quillon(game, "OnTransitionStart", {ShowMeter(game, "SHOW_METER_IN_TRANSITION")});
}

void EndTransitionChain(TransitionState& self) {
    Game& game = self.game;
    // OnStageStart runs only when the chain ends in another stage: going from "Main" to "Bonus"
    // calls it, a retrigger that begins and ends in "Bonus" does not.
    if (game.StageName() != self.StageAtStart) game.Utility().OnStageStart();
    Quillon(game, "OnTransitionEnd");
}

void SwapStages(TransitionState& self) {
    Game& game = self.game;
    // While the demo loops, the host's swap and its event are left out, but the rest still runs.
    // The swapped mark in particular is set, or TransitionFrame would come back here on every
    // later frame.
    if (!game.Transition->Demo->Looping) {
        game.Slot->SwapStages();
        game.Event->Trigger(Cat("SwapStages:", game.StageName()));
    }
    // The reload comes first: a layer's reload still sees the link as not yet swapped.
    ReloadSettings(game, true);
    self.StagesHaveSwapped = true;
    // The state that the chain leads to draws under the rest of it.
    const std::string* const final = self.FinalName();
    // With no final name there is no state to show beneath, and the frames that follow draw the
    // stage alone.
    self.SubState = final ? game.States().Find(*final) : nullptr;
    RenewAfterSwap(game, self.StageAtStart);
}

// Builds a state with its own copies of the components and conditions, so one set of parts can
// serve several transitions. Without a done condition the frame never leads on; an absent or a
// null swap both mean that the frame swaps no stages.
Ref<TransitionState> New(Transition& self, const Components& components, const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    Game& game = self.game;
    const Ref<TransitionState> state = game.Make<TransitionState>(Cat("Transition", self.built++));
    for (const Ref<Component>& component : components) state->Components.push_back(Owned<Component>(TableCopy(component)));
    if (done) state->StateDoneCondition = TableCopy(done);
    if (swap && *swap) state->SwapStageCondition = TableCopy(*swap);
    // A default that IntoBonus, FromBonus and Retrigger each set again for themselves.
    state->Layer = TransitionLayer(game, "TransitionIntoBonus");
    state->exec = Frame;
    state->OnStateStart = OnStateStart;
    state->OnStateEnd = OnStateEnd;
    state->DeriveNextTransition = DeriveNextTransition;
    state->SwapStages = SwapStages;
    state->StartTransitionChain = StartTransitionChain;
    state->EndTransitionChain = EndTransitionChain;
    return state;
}

void TellBonusStart(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    // The ordinary end runs first, so the components are destroyed and a terminal state's chain is
    // closed before the bonus start is announced.
    previous(self, next);
    Quillon(self.game, "OnBonusStart");
}

Ref<TransitionState> IntoBonus(Transition& self, const Components& components, const Ref<Condition>& done,
                               std::optional<Ref<Condition>> swap) {
    const Ref<TransitionState> state = self.New(components, done, swap);
    // A name, not a state, so DeriveNextTransition leaves the transitions here. Chaining another
    // link on replaces it.
    state->NextState = std::string("freeSpinMeterRollup");
    state->Layer = TransitionLayer(self.game, "TransitionIntoBonus");
    state->OnStateEnd.Wrap(TellBonusStart);
    return state;
}

Ref<TransitionState> FromBonus(Transition& self, const Components& components, const Ref<Condition>& done,
                               std::optional<Ref<Condition>> swap) {
    const Ref<TransitionState> state = self.New(components, done, swap);
    state->NextState = std::string("returnFromBonus");
    state->Layer = TransitionLayer(self.game, "TransitionFromBonus");
    return state;
}

// The inner state's chain starts under the state that preceded the branch, which the branch has put in its SubState.
void StartBranchChain(TransitionState& self) {
    Game& game = self.game;
    // This hook takes the place of the ordinary chain start, so it has to note the stage itself
    // for the comparison at the chain's end.
    self.StageAtStart = game.StageName();
    Quillon(game, "OnTransitionStart", {ShowMeter(game, "SHOW_METER_IN_TRANSITION")});
}

// Differs from StartBranchChain in the cue that it sends and the layout key that decides on the
// meter. SubState is left alone here too, since the state before the inner one is the branch.
void StartRetriggerChain(TransitionState& self) {
    Game& game = self.game;
    self.StageAtStart = game.StageName();
    Quillon(game, "OnRetriggerTransStart", {ShowMeter(game, "SHOW_METER_IN_RETRIGGER")});
}

// Runs each time the branch is entered and binds the inner state's chain start anew, so a hook put
// there earlier does not last.
void EnterBranch(BranchState& self, State* previous) {
    self.SubState = previous;
    self.InnerState->SubState = previous;
    self.InnerState->StartTransitionChain = StartBranchChain;
}

void EnterRetrigger(BranchState& self, State* previous) {
    EnterBranch(self, previous);
    // Must follow EnterBranch, which has just bound the ordinary branch start to the same hook.
    self.InnerState->StartTransitionChain = StartRetriggerChain;
}

// One frame: the chosen list goes to the inner state, which runs from the next frame on.
Ref<State> BranchFrame(BranchState& self) {
    Game& game = self.game;
    if (self.SubState && self.SubState->TransitionCallback) self.SubState->TransitionCallback();
    // Null is passed because the callback of the state beneath has already run in this frame,
    // ahead of the stage.
    DrawStageUnderTransition(game, nullptr);
    TransitionState& inner = *self.InnerState;
    // The inner state is used again for each run, so the previous choice has to go before the new
    // list is added.
    inner.Components.clear();
    const auto chosen = self.Presentations.find(self.choose(game));
    // A choice with no list leaves the inner state empty, though its conditions still run. The
    // components are not copied here as New does; the inner state's start resets them before they
    // play.
    if (chosen != self.Presentations.end())
        for (const Ref<Component>& component : chosen->second->items) inner.Components.push_back(Owned<Component>(component));
    // Taken over at every run, so a target given to the branch after it was built, as Retrigger
    // does, still reaches the inner state.
    inner.NextState = self.NextState;
    return self.InnerState;
}

void TellBonusStartInBonus(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    // The stage is read after the ordinary end, so a branch that finishes in the main game
    // announces nothing.
    if (self.game.InBonus()) Quillon(self.game, "OnBonusStart");
}

Ref<BranchState> Branch(Transition& self, const BranchState::Chooser& choose, const std::map<int, Ref<ComponentList>>& presentations,
                        const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    Game& game = self.game;
    const Ref<BranchState> branch = game.Make<BranchState>("Branch");
    branch->choose = choose;
    branch->Presentations = WithCommonPresentations(game, presentations);
    // Made without components, since BranchFrame fills them in from the chosen list each time.
    branch->InnerState = self.New({}, done, swap);
    branch->InnerState->OnStateEnd.Wrap(TellBonusStartInBonus);
    branch->Layer = branch->InnerState->Layer;
    branch->OnStateStart = EnterBranch;
    branch->exec = BranchFrame;
    return branch;
}

// A retrigger that swaps no stage has the host apply what its act triggers, the spins it awards, as the swap would have.
// It leaves the bonus unprepared, so its act's lead into the bonus is spent here as the swap's preparation would spend it:
// else the idle would take that lead for a retrigger again, and again.
void SpendTheLeadWithoutASwap(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    // Nothing is left to do when the swap was made, or when the game is not in the bonus.
    if (self.As<TransitionState>().StagesHaveSwapped || !game.InBonus()) return;
    game.Slot->ProcessTransitionTriggers();
    SetNextStageKey(game, *game.BonusUtility, true);
}

Ref<BranchState> Retrigger(Transition& self, const BranchState::Chooser& limitChooser, const Ref<ComponentList>& addSpins,
                           const Ref<ComponentList>& addSpinsWithCap, const Ref<ComponentList>& addOneSpin,
                           const Ref<ComponentList>& limitReached, const Ref<Condition>& done, std::optional<Ref<Condition>> swap) {
    // The chooser must give 1 to 4 in this order. As no list is numbered 0, nothing is joined to
    // them.
    const Ref<BranchState> branch =
        self.Branch(limitChooser, {{1, addSpins}, {2, addSpinsWithCap}, {3, addOneSpin}, {4, limitReached}}, done, swap);
    // Branch gave both the layer for going into the bonus. The inner state's must change as well,
    // because that is the one its components are presented on.
    branch->Layer = branch->InnerState->Layer = TransitionLayer(self.game, "Retrigger");
    branch->NextState = std::string("freeSpinMeterRollup");
    branch->OnStateStart = EnterRetrigger;
    // Wrapped last, so it runs outermost: first the ordinary end, then the bonus start
    // announcement from Branch, then the triggers.
    branch->InnerState->OnStateEnd.Wrap(SpendTheLeadWithoutASwap);
    return branch;
}

void Load(Game& game) {
    game.Transition = game.Make<Transition>();
    Transition& transition = *game.Transition;
    game.Load({"Transition/Components", "Transition/Conditions"});
    transition.New = New;
    transition.IntoBonus = IntoBonus;
    transition.FromBonus = FromBonus;
    transition.Branch = Branch;
    transition.Retrigger = Retrigger;
    // SwapStages reads Demo without testing it, so it has to exist before a transition swaps
    // stages.
    transition.Demo = game.Make<TransitionDemo>();
}

const Module module{"TransitionState", Load};

}  // namespace
}  // namespace rw
