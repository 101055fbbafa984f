// The host's snapshot of the game's per-stage data: the states, the stage utilities and the layers' custom tables.
// Restoring writes their data back into the live objects, which keep their identity and their bodies.
#include "common/Game.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "host/Entry.h"

namespace rw {
namespace {

struct Snapshot {
    StateTable::Entries mainStates, bonusStates;
    Owned<StageUtility> mainUtility, bonusUtility;
    std::map<std::string, Owned<Object>, std::less<>> customTables;
};

template <class T>
Owned<T> CopyOf(const Ref<T>& live) {
    return live ? Owned<T>(TableCopy(live)) : Owned<T>();
}

template <class T>
void RestoreInto(Game& game, Ref<T>& live, const Owned<T>& saved) {
    if (!saved) return;
    if (live)
        game.Restore(*live, *saved);
    else
        live = TableCopy(saved);
}

}  // namespace

std::string GetCurrentStateName(Game& game, const State* state) {
    if (state)
        for (const StateTable* states : {&game.MainStates, &game.BonusStates})
            if (const std::string_view name = states->NameOf(*state); !name.empty()) return std::string(name);
    return "idle";
}

namespace host {

void BackupAllTables(Game& game) {
    Snapshot& snapshot = game.Ext<Snapshot>();
    snapshot.mainStates = game.MainStates.Backup();
    snapshot.bonusStates = game.BonusStates.Backup();
    snapshot.mainUtility = CopyOf(game.MainUtility);
    snapshot.bonusUtility = CopyOf(game.BonusUtility);
    snapshot.customTables.clear();
    for (const auto& [name, table] : game.CustomTables)
        if (table) snapshot.customTables.emplace(name, TableCopy(table));
}

// Writes the same snapshot back however often it is called, and nothing before the first backup.
void RestoreAllTables(Game& game) {
    const Snapshot* const snapshot = game.FindExt<Snapshot>();
    if (!snapshot) return;
    game.MainStates.Restore(game, snapshot->mainStates);
    game.BonusStates.Restore(game, snapshot->bonusStates);
    RestoreInto(game, game.MainUtility, snapshot->mainUtility);
    RestoreInto(game, game.BonusUtility, snapshot->bonusUtility);
    for (const auto& [name, saved] : snapshot->customTables) game.Restore(game.CustomTables.try_emplace(name).first->second, saved);
}

}  // namespace host
}  // namespace rw
