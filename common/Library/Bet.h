#pragma once

#include <optional>

namespace rw {

class Game;
class Money;

// What a maximum-bet search tells the player once it has chosen: where the bet went down or the multiplier lower than
// before, the level-1 feature and banner switch and "BetMax" plays; otherwise "ReBet".
void AnnounceMaxBet(Game& game, int formerLevel, double formerMultiplier, int level, int option);

// Sets the bet level, and then each of its bet options from the highest multiplier down, on the stage, until the bet is no
// more than `most`: the option that is, or nothing, with the lowest then set. The host sees every pair tried.
std::optional<int> SetHighestBetWithin(Game& game, int level, const Money& most);

}  // namespace rw
