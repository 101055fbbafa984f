#pragma once

#include <optional>
#include <set>
#include <string>

#include "common/MainUtility/MainParseAwards.h"
#include "core/List.h"
#include "core/Maybe.h"
#include "features/TUMBLING/Tumbling.h"

// The upgrade-on-re-tumble add-on: in each explosion, the symbols that survive it and carry "Major" or "ToWild" play
// their upgrade movies and change: a "Major" symbol into its split form, a "ToWild" one into the wild.
namespace rw {

// The add-on's configuration, from GAME_FEATURE.UPGRADE_ON_RETUMBLE_CONFIG.
struct UpgradeOnRetumble {
    // Added to a "Major" symbol's index when it upgrades.
    int splitOffset = 0;
    // The symbols that have an upgrade movie, rewound at each explosion's start.
    List<int> upgradeSymbolIndices;
};

// `game.Ext<UpgradeConfig>()`: the configuration, made from the layout as the add-on loads unless a game has made it first
// (in its settings module, which runs before every root).
struct UpgradeConfig {
    Maybe<UpgradeOnRetumble> table;
};
// Makes the table from the layout, unless there is one.
UpgradeOnRetumble& MakeUpgradeOnRetumble(Game& game);

// The add-on's members of the explode state.
struct Upgrades : Extension<Explode> {
    HOOK(GetUpgradeSoundForSymbolType, std::string(int symbol));
    // Whether the candidate's sound takes over from the one chosen so far.
    HOOK(DetermineUpgradeSoundPriority, bool(int candidate, std::optional<int> chosen));
    HOOK(UpgradeSymbol, void(int reel, int segment));
    // "<reel>|<segment>" of the cells upgraded in this explosion.
    std::set<std::string, std::less<>> UpgradeTable;
};

// The earlier member that the add-on's PrepMovie runs first: `parseAwards->Ext<UpgradePrepMovie>().upgradeOnRetumble_PrepMovie`.
struct UpgradePrepMovie : Extension<ParseAwards> {
    BodyOf<&ParseAwards::PrepMovie> upgradeOnRetumble_PrepMovie;
};

}  // namespace rw
