#pragma once

#include "common/Library/ShadowState.h"

namespace rw {

// `ShadowState` of the older generation, beside the current library: `game.Ext<OlderGeneration>().ShadowState->Insert(...)`.
// A run updates before it tests its exit, and its end event only sets the exit, so the run ends in the pass after it, with one
// more update; a run that has ended is no longer the event's (GetSpecialFunction is empty, the setters complain). A state has
// one shadow state, inserted after it: the same object in both stages, entered when the state asks for another.
class OlderShadowStateLibrary : public Kind<OlderShadowStateLibrary> {
public:
    using Kind::Kind;
    using Body = BodyOf<&State::exec>;

    // Runs from the state's start event to its end event. Empty when it is for neither stage.
    template <class T = ShadowEvent>
    Ref<T> StateEvent(std::string_view stateName, Stages stages) {
        const Ref<T> event = game.Make<T>();
        return FollowState(event, stateName, stages) ? event : nullptr;
    }
    // The same, and holds the state, as the tables have it now, until the run meets its exit condition, which its OnStateStart
    // sets. Empty for "winCycle"; "spin" may be held.
    template <class T = ShadowEvent>
    Ref<T> SynchronizedStateEvent(std::string_view stateName, Stages stages) {
        const Ref<T> event = game.Make<T>();
        return HoldState(event, stateName, stages) ? event : nullptr;
    }
    // Runs from one event to the other, whichever they are; an empty end event never comes.
    template <class T = ShadowEvent>
    Ref<T> CustomEvent(std::string_view startEvent, std::string_view endEvent) {
        const Ref<T> event = game.Make<T>();
        CreateEvent(event);
        ListenBetween(*event, startEvent, endEvent);
        return event;
    }
    // A shadow state entered when the state named `after` asks for another, as the game boots up ("JustBootedUp"). Its body
    // asks for "invalid" while it works, then for GetNextState(), the state that was asked for.
    template <class T = InsertedState>
    Ref<T> Insert(std::string_view after, Stages stages, std::string_view name, const Body& body) {
        const Ref<T> state = game.Make<T>(name);
        Queue(after, stages, state, body);
        return state;
    }

    // A run of the event in the special functions, which becomes its present run; its key.
    int Make(ShadowEvent& event);
    // Gives the event its start and end callbacks and its place in Events; that place.
    int CreateEvent(const Ref<ShadowEvent>& event);

    // The events in the order they were made.
    List<Ref<ShadowEvent>> Events;

private:
    bool FollowState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages);
    bool HoldState(const Ref<ShadowEvent>& event, std::string_view stateName, Stages stages);
    void Queue(std::string_view after, Stages stages, const Ref<InsertedState>& state, const Body& body);
};

}  // namespace rw
