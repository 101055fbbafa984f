#pragma once

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/State.h"

namespace rw {

struct Stages {
    bool main = false;
    bool bonus = false;
};
inline constexpr Stages MainOnly{.main = true};
inline constexpr Stages BonusOnly{.bonus = true};
inline constexpr Stages BothStages{.main = true, .bonus = true};

// A state that runs after or before another. Its body asks for its own name while busy, and then for GetNextState().
struct InsertedState : Kind<InsertedState, State> {
    InsertedState(Game& game, std::string_view name) : Kind(game, name) { isShadowState = true; }

    // Without a condition the state is always entered. A state inserted before another is told no name.
    HOOK(EntryCondition, bool(std::string_view wouldBeNextState));
    HOOK(GetNextState, std::string());
    HOOK(FinishState, void());
    // A step that the interrupted state put off; it runs once, when this state finishes, and names the next state.
    GAME_HOOK(afterFunctor, std::string());

    bool Admits(std::string_view wouldBeNextState) { return !EntryCondition || EntryCondition(wouldBeNextState); }

    bool Complete = false;
    std::string afterState;
    // Stands in the win cycle's way without rolling the win up itself, so the state before starts the roll-up for it. A
    // pick that rolls up its own win does not.
    bool rollsUpForWinCycle = false;
};

struct ShadowEvent;

// One run of a shadow event, as an entry of the special functions.
struct ShadowRun : Kind<ShadowRun, SpecialFunction> {
    using Kind::Kind;
    using Condition = Body<ShadowEvent, bool()>;

    // The end: the event's OnStateEnd, its held states let go, and the entry out of the list.
    void End();

    Ref<ShadowEvent> parent;
    Condition exitCondition;
    Condition updateCondition;
};

// Runs beside the current state, once a frame, from one event until another or until its exit condition holds.
struct ShadowEvent : Kind<ShadowEvent> {
    using Kind::Kind;
    using Condition = ShadowRun::Condition;

    HOOK(OnStateStart, void());
    HOOK(OnStateUpdate, void());
    // Runs again on the end event when the exit condition has ended the run before it.
    HOOK(OnStateEnd, void());

    // Each holds for the present run only, so set them in OnStateStart or later.
    void SetExitCondition(bool exit);
    void SetExitCondition(const Condition& condition);
    template <class Kind>
    void SetExitCondition(bool (*condition)(Kind&)) {
        SetExitCondition(Condition(condition));
    }
    void SetUpdateCondition(const Condition& condition);
    Ref<SpecialFunction> GetSpecialFunction() const;

    Callback startCallback;
    Callback endCallback;
    List<Ref<State>> StatesToHold;
    Ref<ShadowRun> specialFunc;
    // Its place in the library's Events, and the key of its latest run, which later keys may have shifted.
    int index = 0;
    int key = 0;
};

// Whether the stages name either stage; when not, says so.
bool NamesAStage(Game& game, Stages stages);
// The event's callbacks on the named state's start and end events ("Mainspin:Start") of each stage given.
void ListenToState(ShadowEvent& event, std::string_view stateName, Stages stages);
// The event's start callback on one event and its end callback on the other; an empty end event never comes.
void ListenBetween(ShadowEvent& event, std::string_view startEvent, std::string_view endEvent);

// A new run of the event, its states held: a run that has started ends first, and one that has not leaves the list.
Ref<ShadowRun> StartShadowRun(ShadowEvent& event);
// A new run of the event in the special functions, which becomes its present run; nothing else changes.
Ref<ShadowRun> MakeShadowRun(ShadowEvent& event);

// `game.ShadowState`. T is the layer's own kind of ShadowEvent or InsertedState, where it has data to keep.
class ShadowStateLibrary : public Kind<ShadowStateLibrary> {
public:
    using Kind::Kind;
    using Names = std::initializer_list<std::string_view>;

    // Runs for as long as the named state does. Empty when it is for neither stage.
    template <class T = ShadowEvent>
    Ref<T> StateEvent(std::string_view stateName, Stages stages) {
        const Ref<T> event = game.Make<T>();
        return FollowState(event, stateName, stages) ? event : nullptr;
    }
    // The same, and holds that state until the run has ended. Empty for "spin" and "winCycle", which cannot be held.
    template <class T = ShadowEvent>
    Ref<T> SynchronizedStateEvent(std::string_view stateName, Stages stages) {
        const Ref<T> event = game.Make<T>();
        return HoldState(event, stateName, stages) ? event : nullptr;
    }
    // An empty end event never comes.
    template <class T = ShadowEvent>
    Ref<T> CustomEvent(std::string_view startEvent, std::string_view endEvent) {
        const Ref<T> event = game.Make<T>();
        CreateEvent(event);
        ListenBetween(*event, startEvent, endEvent);
        return event;
    }

    template <class T = InsertedState>
    Ref<T> CreateState(std::string_view name, const BodyOf<&State::exec>& body) {
        const Ref<T> state = game.Make<T>(name);
        Prepare(*state, body);
        return state;
    }
    // These give a template, kept in `game.ShadowStates` under its name. Each stage gets a copy of it as the game boots; what is
    // set on it later is lost.
    template <class T = InsertedState>
    Ref<T> InsertAfter(Names targets, Stages stages, std::string_view name, const BodyOf<&State::exec>& body) {
        const Ref<T> state = CreateState<T>(name, body);
        Queue(targets, stages, state, false);
        return state;
    }
    template <class T = InsertedState>
    Ref<T> InsertBefore(Names targets, Stages stages, std::string_view name, const BodyOf<&State::exec>& body) {
        const Ref<T> state = CreateState<T>(name, body);
        Queue(targets, stages, state, true);
        return state;
    }
    template <class T = InsertedState>
    Ref<T> Insert(Names targets, Stages stages, std::string_view name, const BodyOf<&State::exec>& body) {
        return InsertAfter<T>(targets, stages, name, body);
    }

    struct Insertion {
        std::string target;
        Ref<InsertedState> state;
        bool before;
    };
    // Puts a copy of one template into a stage's table.
    HOOK(Install, void(StateTable& states, const Insertion& insertion));

    List<Ref<ShadowEvent>> Events;
    List<Insertion> mainInsertions;
    List<Insertion> bonusInsertions;
    // Insertions are installed at boot, once; those asked for later never are.
    bool installed = false;

private:
    void CreateEvent(const Ref<ShadowEvent>& event);
    bool FollowState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages);
    bool HoldState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages);
    static void Prepare(InsertedState& state, const BodyOf<&State::exec>& body);
    void Queue(Names targets, Stages stages, const Ref<InsertedState>& state, bool before);
};

}  // namespace rw
