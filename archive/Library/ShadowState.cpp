// The older generation's shadow states, on the current library's runs and installation: a run's update comes before its
// exit test and its end event only sets the exit; an inserted state is installed as it is, one after a state, in place of
// the current library's copies.
#include "archive/Library/ShadowState.h"

#include "archive/Archive.h"

namespace rw {
namespace {

// A run that has ended is no longer the event's.
void EndRun(ShadowRun& run) {
    const Ref<ShadowRun> ending = run;
    ShadowEvent& event = *run.parent;
    run.End();
    if (event.specialFunc == ending) event.specialFunc = nullptr;
}

void UpdateThenTest(ShadowRun& run) {
    run.parent->OnStateUpdate();
    // The update may have started the event's next run, which this one's exit no longer concerns.
    if (run.parent->specialFunc.get() == &run && run.exitCondition(*run.parent)) EndRun(run);
}

std::string AfterState(InsertedState& self) {
    return self.afterState;
}

void Install(ShadowStateLibrary& self, StateTable& states, const ShadowStateLibrary::Insertion& insertion) {
    Game& game = self.game;
    const std::string& name = insertion.state->Name;
    if (insertion.before) {
        game.Print("\t<!> ShadowState > {} cannot come before {}: a shadow state here follows its state", name, insertion.target);
        return;
    }
    if (states.Find(name)) {
        game.Print("\tERROR: ShadowState > Attempting to create a shadow state with the same name as a slotState: {}", name);
        return;
    }
    const Ref<State> target = states.Find(insertion.target);
    if (!target) return;
    // The last pair for a state wins its redirect, silently; the earlier shadow states stay in the table by name.
    target->ShadowStates = {name};
    states.Add(insertion.state);
}

void Load(Game& game) {
    game.ShadowState->Install = Install;
    game.Ext<OlderGeneration>().ShadowState = game.Make<OlderShadowStateLibrary>();
}

const Module module{"Library/ShadowState", Load};

}  // namespace

int OlderShadowStateLibrary::Make(ShadowEvent& event) {
    MakeShadowRun(event)->func = UpdateThenTest;
    return event.key;
}

int OlderShadowStateLibrary::CreateEvent(const Ref<ShadowEvent>& event) {
    Events.push_back(event);
    event->index = Events.size();
    event->startCallback = Callback::Capturing([event](Game&, const EventArgs&) { StartShadowRun(*event)->func = UpdateThenTest; });
    event->endCallback = Callback::Capturing([event](Game&, const EventArgs&) {
        if (event->specialFunc) event->SetExitCondition(true);
    });
    return event->index;
}

bool OlderShadowStateLibrary::FollowState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages) {
    if (!NamesAStage(game, stages)) return false;
    CreateEvent(event);
    ListenToState(*event, stateName, stages);
    return true;
}

// A held state's own end event does not come, so only the exit condition ends the run. This generation refuses the win cycle
// alone: a held spin is its author's to release.
bool OlderShadowStateLibrary::HoldState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages) {
    if (stateName == "winCycle") {
        game.Print("\tWARNING: ShadowState > Cannot create a Sync-State with {}", stateName);
        return false;
    }
    if (!FollowState(event, stateName, stages)) return false;
    if (const Ref<State> state = game.MainStates.Find(stateName); state && stages.main) event->StatesToHold.push_back(state);
    if (const Ref<State> state = game.BonusStates.Find(stateName); state && stages.bonus) event->StatesToHold.push_back(state);
    return true;
}

void OlderShadowStateLibrary::Queue(std::string_view after, Stages stages, const Ref<InsertedState>& state, const Body& body) {
    state->exec = body;
    state->GetNextState = AfterState;
    ShadowStateLibrary& library = *game.ShadowState;
    // Installed once, at the boot: a later insertion is never applied, and nothing says so.
    if (library.installed) return;
    if (stages.main) library.mainInsertions.push_back({std::string(after), state, false});
    if (stages.bonus) library.bonusInsertions.push_back({std::string(after), state, false});
}

}  // namespace rw
