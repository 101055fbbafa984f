#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "core/List.h"
#include "core/Maybe.h"

// Family QIM247: a three-by-five game whose wilds carry multipliers that the host chooses per reel, and whose free games
// begin with the player's choice of one of three options.
namespace rw::QIM247 {

// What the host adds to an act: `act.Ext<WildValuesAct>()`.
struct WildValuesAct {
    // The multiplier of each reel's wild, by reel from 1, as numeric text; absent in acts without wild values.
    Maybe<std::map<int, std::string>> wilds;
};

// The multiplier wild that shows a value in the current stage: SYMBOL_NUMBERS at the first position where VALUES holds
// it, else 0, the plain wild.
int MultiplierValueToIndex(Game& game, double value);

// The free-games choice has three options; its areas are the choice family QIM106's `PickButtonSettings`, and its chain
// that family's, built by the family's own transitions module.
inline constexpr int Choices = 3;

}  // namespace rw::QIM247
