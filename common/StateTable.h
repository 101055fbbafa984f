#pragma once

#include <map>
#include <string>

#include "core/Extensible.h"
#include "core/Ref.h"

namespace rw {

struct State;

// One name of a state table, seen as a T. It behaves as a Ref does: assignment aliases, and nullptr erases.
template <class T>
class StateSlot {
public:
    StateSlot(Owned<State>& entry, std::string_view name) : entry_(entry), name_(name) {}
    StateSlot(const StateSlot&) = default;

    StateSlot& operator=(const StateSlot& other) { return *this = Ref<T>(other.entry_.any()); }
    template <class U>
    StateSlot& operator=(const StateSlot<U>& other) {
        return *this = Ref<U>(other);
    }
    StateSlot& operator=(const Ref<T>& state) {
        static_cast<Ref<State>&>(entry_) = Ref<State>(state.any());
        return *this;
    }

    T& operator*() const {
        Object* const state = entry_.any().object();
        if (!state) Fail("there is no state \"{}\"", name_);
        return state->As<T>();
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return static_cast<bool>(entry_); }
    template <class U>
    requires std::is_base_of_v<U, T>
    operator Ref<U>() const { return *this ? Ref<U>(**this) : Ref<U>(); }

private:
    Owned<State>& entry_;
    std::string_view name_;
};

// States by name. One state may stand under several names, and in several tables.
class StateTable {
public:
    using Entries = std::map<std::string, Owned<State>, std::less<>>;

    StateTable();
    StateTable(const StateTable&) = delete;
    ~StateTable();

    // `states.Slot<Explode>("explode")->DrawDim = ...`
    template <class T>
    StateSlot<T> Slot(std::string_view name) {
        auto& [key, entry] = Entry(name);
        return {entry, key};
    }
    StateSlot<State> operator[](std::string_view name) { return Slot<State>(name); }

    // Empty when the table has no such state.
    Ref<State> Find(std::string_view name) const;
    // A name under which the table holds this very state; empty when it does not.
    std::string_view NameOf(const State& state) const;
    // Puts a state under its own name.
    void Add(const Ref<State>& state);

    // Erased and merely mentioned names have empty entries.
    const Entries& entries() const { return entries_; }
    // A deep copy of every state, and its way back: data returns, while bodies and later states stay.
    // A state under two names is copied, and put back, once.
    Entries Backup() const;
    void Restore(Runtime& runtime, const Entries& backup);

private:
    Entries::value_type& Entry(std::string_view name);
    Entries entries_;
};

// The states of one stage. A name that the bonus stage lacks resolves to the main stage's state. What a layer keeps on the
// table beside its states, such as an event that holds one of them, is an extension: `game.BonusStates.Ext<T>()`.
struct StageStates : StateTable, Extensible {
    using StateTable::Add;
    using StateTable::Find;
    using StateTable::Slot;

    StateSlot<struct Idle> idle = Slot<Idle>("idle");
    StateSlot<struct Wait> wait = Slot<Wait>("wait");
    StateSlot<struct Spin> spin = Slot<Spin>("spin");
    StateSlot<struct Bell> bell = Slot<Bell>("bell");
    StateSlot<struct Animate> animate = Slot<Animate>("animate");
    StateSlot<struct PreShow> preShow = Slot<PreShow>("preShow");
    StateSlot<struct WinCycle> winCycle = Slot<WinCycle>("winCycle");
    StateSlot<struct PaylineSelect> paylineSelect = Slot<PaylineSelect>("paylineSelect");
    StateSlot<struct Paytable> paytable = Slot<Paytable>("paytable");
    StateSlot<struct LowCredits> lowCredits = Slot<LowCredits>("lowCredits");
    StateSlot<struct ReturnFromBonus> returnFromBonus = Slot<ReturnFromBonus>("returnFromBonus");
    StateSlot<struct WinCycle> returnFromBonusWinCycle = Slot<WinCycle>("returnFromBonusWinCycle");
    StateSlot<struct FreeSpinMeterRollup> freeSpinMeterRollup = Slot<FreeSpinMeterRollup>("freeSpinMeterRollup");
    StateSlot<State> hold = Slot<State>("hold");
};

}  // namespace rw
