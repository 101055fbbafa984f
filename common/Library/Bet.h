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

// The current stage's bet at its bet per line over `lines` lines. The host's multiplier scales its whole bet rather than
// standing for a bet per line, and that bet covers the active lines: so a bet told as "the bet multiplier times the lines"
// of a level is this. Multiplied before it is divided, so that a whole bet per line stays exact; with no active lines, the
// host's bet. `alsoCovered` is the lines' worth that the host's bet holds besides its active lines, as a side bet's units do.
Money BetOnLines(Game& game, int lines, int alsoCovered = 0);

}  // namespace rw
