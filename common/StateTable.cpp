/*
 * Keeps states under names, where several names may share one state, and saves and restores them
 * without losing that sharing. Looking a name up with Find leaves the table as it is, while Entry
 * adds an empty entry for an unknown name. Backup and Restore both track states by address.
 */
#include "common/StateTable.h"

#include "common/Library/State.h"
#include "core/Runtime.h"

namespace rw {

StateTable::StateTable() = default;

StateTable::~StateTable() = default;

Ref<State> StateTable::Find(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? Ref<State>() : Ref<State>(found->second);
}

std::string_view StateTable::NameOf(const State& state) const {
    for (const auto& [name, entry] : entries_)
        if (entry.get() == &state) return name;
    return {};
}

void StateTable::Add(const Ref<State>& state) {
    Entry(state->Name).second = state;
}

StateTable::Entries StateTable::Backup() const {
    Entries backup;
    std::map<const State*, Ref<State>> copies;
    for (const auto& [name, state] : entries_) {
        if (!state) continue;
        // The first name of a state makes the copy and later names reuse it.
        Ref<State>& copy = copies[state.get()];
        if (!copy) copy = TableCopy(state);
        backup.emplace(name, copy);
    }
    return backup;
}

// A state saved under two names is written back once; names that lost it get the live state again, or one copy between them.
void StateTable::Restore(Runtime& runtime, const Entries& backup) {
    std::map<const State*, Ref<State>> restored;
    for (const auto& [name, saved] : backup) {
        Owned<State>& live = Entry(name).second;
        Ref<State>& done = restored[saved.get()];
        // Empty entries wait for the second pass, when any surviving alias has been restored and
        // can be shared.
        if (!live || live == done) continue;
        runtime.Restore(live, saved);
        done = live;
    }
    for (const auto& [name, saved] : backup) {
        Owned<State>& live = Entry(name).second;
        Ref<State>& done = restored[saved.get()];
        if (live) continue;
        if (done)
            live = done;
        else
            runtime.Restore(live, saved);
        done = live;
    }
}

StateTable::Entries::value_type& StateTable::Entry(std::string_view name) {
    const auto found = entries_.find(name);
    // Map nodes do not move when others are added, so the references that a StateSlot keeps stay
    // valid.
    return found != entries_.end() ? *found : *entries_.try_emplace(std::string(name)).first;
}

}  // namespace rw
