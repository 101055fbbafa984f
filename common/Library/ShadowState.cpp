/*
 * Runs extra code beside the game's states and inserts extra states before or after them. An
 * event's start callback puts a ShadowRun among the special functions; its steps call the event's
 * hooks until the exit condition or the end event calls End, which also releases the held states.
 * Inserted states take another path: they are queued as templates and copied into the stage tables
 * on "JustBootedUp", so they must be queued before that event.
 */
#include "common/Library/ShadowState.h"

namespace rw {

namespace {

void Hold(ShadowEvent& event, bool held) {
    for (const Ref<State>& state : event.StatesToHold) state->WaitForShadowState = held;
}

bool RunMayStep(ShadowRun& run) {
    return !run.updateCondition || run.updateCondition(*run.parent);
}

// `called` marks a run that has started and so owes an OnStateEnd; StartShadowRun reads it to
// choose between ending a run and merely removing it.
void FirstStep(ShadowRun& run) {
    run.parent->OnStateStart();
    run.called = true;
}

// The exit condition is tested first, so the frame in which it holds gets OnStateEnd and no
// OnStateUpdate.
void Step(ShadowRun& run) {
    if (run.exitCondition(*run.parent))
        run.End();
    else
        run.parent->OnStateUpdate();
}

// End leaves `specialFunc` set, so this fails only before the event's first run, not between runs.
bool HasRun(const ShadowEvent& event, std::string_view complaint) {
    if (event.specialFunc) return true;
    event.game.Print("\t{}", complaint);
    event.game.Print("\tShadowState > Try invoking from your OnState[...] functions");
    return false;
}

void FinishState(InsertedState& self) {
    self.Complete = true;
}

// The put-off step is cleared once it has run, while its answer stays in `afterState`: asking
// again gives the same name without repeating the step.
std::string GetNextState(InsertedState& self) {
    self.FinishState();
    if (self.afterFunctor) {
        self.afterState = self.afterFunctor();
        self.afterFunctor.Clear();
    }
    return self.afterState;
}

// Only a slot state blocks the name. A shadow state of the same name passes, as happens when one
// template is queued for two targets of a stage.
void Install(ShadowStateLibrary& self, StateTable& states, const ShadowStateLibrary::Insertion& insertion) {
    const std::string& name = insertion.state->Name;
    if (const Ref<State> existing = states.Find(name); existing && !existing->isShadowState) {
        self.game.Print("\tERROR: ShadowState > Attempting to create a shadow state with the same name as a slotState: {}", name);
        return;
    }

    // A game may lack the state that a layer inserts beside; the insertion then has nothing to follow.
    const Ref<State> found = states.Find(insertion.target);
    if (!found) {
        self.game.Print("\t<!> ShadowState > There is no state {} for the shadow state {}", insertion.target, name);
        return;
    }
    // The copy keeps this stage's changes, such as `parentState`, out of the template, which the
    // other stage may also use.
    const Ref<InsertedState> copy = TableCopy(insertion.state);
    states.Add(copy);
    State& target = *found;
    if (insertion.before) {
        target.PreShadowStates.push_back(name);
        target.PreShadowIter = 1;
    } else {
        target.ShadowStates.push_back(name);
        target.ShadowIter = 1;
        copy->parentState = target.Name;
    }
}

void InstallAll(Game& game) {
    ShadowStateLibrary& library = *game.ShadowState;
    // The flag is set before the work, so a repeated boot event cannot add the names to the
    // targets a second time.
    if (std::exchange(library.installed, true)) return;
    for (const auto& insertion : library.mainInsertions) library.Install(game.MainStates, insertion);
    if (!game.BonusStage) return;
    for (const auto& insertion : library.bonusInsertions) library.Install(game.BonusStates, insertion);
}

void Load(Game& game) {
    game.ShadowState = game.Make<ShadowStateLibrary>();
    game.ShadowState->Install = Install;
    game.Event->Register("JustBootedUp", InstallAll);
}

const Module module{"Library/ShadowState", Load};

}  // namespace

bool NamesAStage(Game& game, Stages stages) {
    if (stages.main || stages.bonus) return true;
    game.Print("\tERROR: ShadowState > Check your State Event parameters.");
    return false;
}

void ListenToState(ShadowEvent& event, std::string_view stateName, Stages stages) {
    if (stages.main) ListenBetween(event, Cat("Main", stateName, ":Start"), Cat("Main", stateName, ":End"));
    if (stages.bonus) ListenBetween(event, Cat("Bonus", stateName, ":Start"), Cat("Bonus", stateName, ":End"));
}

void ListenBetween(ShadowEvent& event, std::string_view startEvent, std::string_view endEvent) {
    event.game.Event->Register(startEvent, event.startCallback);
    if (!endEvent.empty()) event.game.Event->Register(endEvent, event.endCallback);
}

// The old run must go before the new states are held: End sets WaitForShadowState to false on the
// same states, and would undo a hold made earlier.
Ref<ShadowRun> StartShadowRun(ShadowEvent& event) {
    if (event.specialFunc && event.specialFunc->called) event.specialFunc->End();
    // A run that has not had its first step yet would otherwise stay in the list, where nothing could end it.
    if (event.specialFunc) event.game.specialFunction->RemoveSpecialFunction(event.specialFunc);
    const Ref<ShadowRun> run = MakeShadowRun(event);
    Hold(event, true);
    return run;
}

// Conditions are stored on the run, so a new one begins with neither an exit nor an update
// condition.
Ref<ShadowRun> MakeShadowRun(ShadowEvent& event) {
    Game& game = event.game;
    const Ref<ShadowRun> run = game.Make<ShadowRun>();
    run->parent = event;
    run->condition = RunMayStep;
    run->onfirstfunccall = FirstStep;
    run->func = Step;
    event.specialFunc = run;
    event.key = game.specialFunction->AddSpecialFunction(run);
    return run;
}

void ShadowRun::End() {
    // Keeps this run alive to the last line, even if OnStateEnd starts another run that takes its
    // place in `specialFunc`.
    const Ref<ShadowRun> run = *this;
    parent->OnStateEnd();
    Hold(*parent, false);
    called = false;
    game.specialFunction->RemoveSpecialFunction(run);
}

// True does not end the run here; its next step finds the condition met and ends it. False clears
// the condition.
void ShadowEvent::SetExitCondition(bool exit) {
    SetExitCondition(exit ? Condition([](ShadowEvent&) { return true; }) : Condition());
}

void ShadowEvent::SetExitCondition(const Condition& condition) {
    if (HasRun(*this, "ERROR: ShadowState > Must Set Exit Condition during the life of the State")) specialFunc->exitCondition = condition;
}

void ShadowEvent::SetUpdateCondition(const Condition& condition) {
    if (!condition)
        game.Print("\tERROR: ShadowState > Must set Update Condition to a function");
    else if (HasRun(*this, "ERROR: ShadowState > Must Set Update Condition during the life of the State"))
        specialFunc->updateCondition = condition;
}

Ref<SpecialFunction> ShadowEvent::GetSpecialFunction() const {
    return specialFunc;
}

void ShadowStateLibrary::CreateEvent(const Ref<ShadowEvent>& event) {
    Events.push_back(event);
    // Taken after the push, so the first event has index 1.
    event->index = Events.size();
    event->startCallback = Callback::Capturing([event](Game&, const EventArgs&) { StartShadowRun(*event); });
    event->endCallback = Callback::Capturing([event](Game&, const EventArgs&) {
        if (event->specialFunc) event->specialFunc->End();
    });
}

bool ShadowStateLibrary::FollowState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages) {
    if (!NamesAStage(game, stages)) return false;
    CreateEvent(event);
    ListenToState(*event, stateName, stages);
    return true;
}

// Refusal comes before CreateEvent, so nothing is registered. The state is looked up now: one not
// yet in its stage's table is not held, though the event still follows its start and end.
bool ShadowStateLibrary::HoldState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages) {
    if (stateName == "winCycle" || stateName == "spin") {
        game.Print("\tWARNING: ShadowState > Cannot create a Sync-State with winCycle |OR| spin");
        return false;
    }
    if (const Ref<State> state = game.MainStates.Find(stateName); state && stages.main) event->StatesToHold.push_back(state);
    if (const Ref<State> state = game.BonusStates.Find(stateName); state && stages.bonus) event->StatesToHold.push_back(state);
    return FollowState(event, stateName, stages);
}

void ShadowStateLibrary::Prepare(InsertedState& state, const BodyOf<&State::exec>& body) {
    state.exec = body;
    state.GetNextState = GetNextState;
    state.FinishState = FinishState;
}

// Each target and stage pair makes one insertion, all sharing the template: two targets with
// BothStages put two in each list. Changes to the template before boot therefore reach every copy.
void ShadowStateLibrary::Queue(Names targets, Stages stages, const Ref<InsertedState>& state, bool before) {
    game.ShadowStates[state->Name] = state;
    for (const std::string_view target : targets) {
        if (stages.main) mainInsertions.push_back({std::string(target), state, before});
        if (stages.bonus) bonusInsertions.push_back({std::string(target), state, before});
    }
}

}  // namespace rw
