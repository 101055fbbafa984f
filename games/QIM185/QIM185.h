#pragma once

#include <string>

#include "common/Library/ShadowState.h"
#include "core/List.h"

// The game QIM185: tumbling reels whose free spins upgrade symbols. A tumble that comes to rest with an activating symbol in
// view turns every visible "Transform" symbol into the upgraded one, and for the rest of that free spin every copy of the
// upgrade symbol that drops in is upgraded as it falls.
namespace rw {

// The bonus stage's upgrade, the shadow state "Transform" after the spin state, kept as `game.ShadowStates["BonusTransform"]`.
struct BonusTransform : Kind<BonusTransform, InsertedState> {
    using Kind::Kind;

    struct Cell {
        // From 1.
        int reel = 0, segment = 0;
        // The cell's symbol before the upgrade, followed by "Upgrade".
        std::string movie;
    };
    // The cells of this run, rebuilt at every start.
    List<Cell> upgradePositions;
    // The spin button was pressed on the latest frame.
    bool Slammed = false;
    // The attribute whose first symbol is the upgraded one.
    std::string UpgradedSymbolAttr = "Split";

    // True once every upgrade movie has finished.
    HOOK(DoTransform, bool());
    HOOK(ReplaceSymbols, void());
};

// What the game adds to the bonus stage utility: `game.BonusUtility->Ext<RetumbleUpgrade>()`.
struct RetumbleUpgrade {
    // From the end of a transform until the next free spin's new bet or bonus stage start: dropped copies of the upgrade
    // symbol come in upgraded.
    bool upgradeOnRetumble = false;
};

// The bonus stage's flag; false before the bonus stage exists.
bool UpgradeOnRetumble(Game& game);

}  // namespace rw
