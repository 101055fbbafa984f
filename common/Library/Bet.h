#pragma once

namespace rw {

struct Game;

// What a maximum-bet search tells the player once it has chosen: where the bet went down or the multiplier lower than
// before, the level-1 feature and banner switch and "BetMax" plays; otherwise "ReBet".
void AnnounceMaxBet(Game& game, int formerLevel, double formerMultiplier, int level, int option);

}  // namespace rw
