// The collection pack's root, loaded with the bonus stage's roots so that every hook wraps a member that exists: the
// framework, then the layout's implementation, its main side and then its bonus side.
#include "features/COLLECTION/Collection.h"

namespace rw {
namespace {

constexpr std::string_view Implementations[] = {"CollectToPick", "CollectToFreeGames", "TieredCollectToPick", "CollectToMultiplier",
                                                "StackCollection"};

std::map<std::string, std::string, std::less<>> Side(std::string_view side) {
    std::map<std::string, std::string, std::less<>> table;
    for (const std::string_view key : Implementations) table.emplace(key, Cat("CollectionImplementations/", key, "/", side));
    return table;
}

void LoadImplementation(Game& game) {
    Collection& collection = CollectionOf(game);
    const std::string& key = collection.switches.IMPLEMENTATION;
    const auto found = collection.CollectionImplementations.find(key);
    if (found == collection.CollectionImplementations.end()) {
        game.Print("Collection Implementation: {} Not found", key);
        return;
    }
    game.Print("Collection Implementation: {} Found! Loading", key);
    game.Load(found->second);
}

void Load(Game& game) {
    if (!game.BonusUtility) return;
    game.Load("Collection");
    Collection& collection = CollectionOf(game);
    collection.CollectionImplementations = Side("Main");
    LoadImplementation(game);
    collection.CollectionImplementations = Side("Bonus");
    LoadImplementation(game);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
