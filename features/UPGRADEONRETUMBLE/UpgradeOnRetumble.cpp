// The add-on's configuration table, which a game may have made before the add-on loads.
#include "features/UPGRADEONRETUMBLE/UpgradeOnRetumble.h"

#include "common/Game.h"

namespace rw {

UpgradeOnRetumble& MakeUpgradeOnRetumble(Game& game) {
    std::optional<UpgradeOnRetumble>& table = game.Ext<UpgradeConfig>().table;
    if (table) return *table;
    const Tree& config = game.LYT.At("FEATURE").At("UPGRADE_ON_RETUMBLE_CONFIG");
    UpgradeOnRetumble made;
    made.splitOffset = config.Int("SPLIT_OFFSET");
    for (const Tree& index : config.Items("UPGRADE_SYMBOL_INDICES")) made.upgradeSymbolIndices.push_back(index.Int());
    return table.emplace(std::move(made));
}

namespace {

void Load(Game& game) {
    MakeUpgradeOnRetumble(game);
}

const Module module{"UpgradeOnRetumble", Load};

}  // namespace
}  // namespace rw
