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

void StateTable::Add(const Ref<State>& state) {
    Entry(state->Name).second = state;
}

StateTable::Entries StateTable::Backup() const {
    Entries backup;
    for (const auto& [name, state] : entries_)
        if (state) backup.emplace(name, TableCopy(state));
    return backup;
}

void StateTable::Restore(Runtime& runtime, const Entries& backup) {
    for (const auto& [name, state] : backup) runtime.Restore(Entry(name).second, state);
}

StateTable::Entries::value_type& StateTable::Entry(std::string_view name) {
    const auto found = entries_.find(name);
    return found != entries_.end() ? *found : *entries_.try_emplace(std::string(name)).first;
}

}  // namespace rw
