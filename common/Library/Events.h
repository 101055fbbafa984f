#pragma once

#include <map>
#include <string>
#include <variant>

#include "core/Functor.h"
#include "core/List.h"

namespace rw {

// A parameter of an event. Reading it as what it is not is an Error; an absent one is merely not set.
class EventValue {
public:
    EventValue() = default;
    EventValue(bool flag) : value_(flag) {}
    EventValue(int number) : value_(static_cast<double>(number)) {}
    EventValue(double number) : value_(number) {}
    EventValue(const char* text) : value_(std::string(text)) {}
    EventValue(std::string_view text) : value_(std::string(text)) {}
    EventValue(std::string text) : value_(std::move(text)) {}
    EventValue(Object& object) : value_(Ref<Object>(object)) {}

    bool IsAbsent() const { return value_.index() == 0; }
    bool IsText() const { return value_.index() == 3; }
    bool IsSet() const;
    double Number() const;
    int Int() const;
    std::string_view Text() const;
    Object& AsObject() const;

private:
    std::variant<std::monostate, bool, double, std::string, Ref<Object>> value_;
};

struct EventArgs {
    static constexpr bool omittable = true;
    std::string_view name;
    EventValue p1, p2, p3;
};

// `void OnSpinStart(Game& game)`, `void OnReelDone(Game& game, const EventArgs& event)`, or the present body of a GAME_HOOK.
using Callback = Body<Game, void(const EventArgs&)>;

// `game.Event`: named events, delivered at once and in order of registration. Callbacks may do anything to the bus.
class EventBus : public Kind<EventBus> {
public:
    using Kind::Kind;

    void New(std::string_view name);
    void Delete(std::string_view name);
    void Register(std::string_view name, const Callback& callback);
    // Removes the first registration of that very body. During a trigger, the callback that moves into its place is passed over.
    void Unregister(std::string_view name, const Callback& callback);
    void Trigger(std::string_view name, EventValue p1 = {}, EventValue p2 = {}, EventValue p3 = {});

    // Fires at once for a delay of 0, else when due; an enduring event then fires on every frame until it is cancelled.
    void TriggerOnCondition(std::string_view name, bool condition, double delay = 0, bool enduring = false, EventValue p1 = {},
                            EventValue p2 = {}, EventValue p3 = {});
    // A name has one pending event: this replaces any earlier one.
    void TriggerDelayedEvent(std::string_view name, bool condition, double delay, bool enduring = false, EventValue p1 = {},
                             EventValue p2 = {}, EventValue p3 = {});
    void CancelDelayedEvent(std::string_view name, bool condition = true);
    void Update();

    // Told of every event before its callbacks, for tracing.
    Callback observer;

private:
    struct Delayed {
        std::string_view name;
        bool condition;
        double targetTime;
        bool enduring;
        EventValue p1, p2, p3;
        long serial;
    };

    List<Callback>& CallbacksOf(std::string_view name);

    std::map<std::string, List<Callback>, std::less<>> callbacks_;
    List<Delayed> delayed_;
    long serial_ = 0;
};

// Work that runs after the state's body on every frame on which its condition holds. A key is the entry's place at that moment.
struct SpecialFunction : Kind<SpecialFunction> {
    using Kind::Kind;

    // Without a condition the entry always runs.
    HOOK(condition, bool(int key));
    HOOK(func, void(int key));
    // Runs before func for as long as `called` is not set.
    HOOK(onfirstfunccall, void(int key));
    HOOK(UpdateCondition, void(int key, bool value));
    bool called = false;
};

// `game.specialFunction`. Removing an entry moves the later ones down, so find an entry by identity, not by a kept key: a
// holder keeps the entry itself, and removes or switches it through that. An entry that empties its own slot instead leaves
// every other key as it was.
class SpecialFunctions : public Kind<SpecialFunctions> {
public:
    using Kind::Kind;

    List<Ref<SpecialFunction>>& GetspecialFunctionTable() { return slots_; }
    int AddSpecialFunction(Ref<SpecialFunction> entry);
    void RemoveSpecialFunction(const Ref<SpecialFunction>& entry);
    void RemoveSpecialFunctionByKey(int key);
    void UpdateCondition(int key, bool value);
    // The entry's own UpdateCondition, given the key that it has now; nothing when it is not in the list.
    void UpdateCondition(const Ref<SpecialFunction>& entry, bool value);
    void Update();

    // Set by the base that makes the list when its removals empty the slot, leaving every other key as it was.
    bool keepsKeys = false;

private:
    List<Ref<SpecialFunction>> slots_;
    int passEnd_ = 0;  // Entries added during a pass lie beyond this, and wait for the next.
};

}  // namespace rw
