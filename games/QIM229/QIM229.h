#pragma once

#include <optional>
#include <set>

#include "common/Game.h"
#include "core/Hook.h"

// QIM229's reel strips may hold placeholders: cells that say how large a super symbol is, not which symbol it shows. The game
// draws a symbol for each at random.
namespace rw {

// `game.Ext<Placeholders>()`, beside the super-symbol pack's helpers.
struct Placeholders : Extension<Game> {
    // Values from here up are whole super-symbol values.
    int SuperSymbolMinimumIndex = 220;
    // The values that could not be decoded, each reported once.
    std::set<int> undecodable;

    // A whole value of the placeholder's size, with a symbol type from 1 to 4; none where its attribute text gives no size.
    GAME_HOOK(GenerateSuperSymbol, std::optional<int>(int placeholder));
    GAME_HOOK(SuperSymbolNeedsGeneration, bool(int value));
};

Placeholders& PlaceholdersOf(Game& game);

}  // namespace rw
