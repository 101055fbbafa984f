#pragma once

#include "common/StageUtility.h"
#include "core/Object.h"

namespace rw {

// Whether a press may start a new paid spin from these credits where the platform asks the host for no bet that the credits
// do not cover, as the development platform does in its win cycle, payline select and the cabinet's fortune wheel:
// `BetCovered(game)`. A game that lets the host refuse such a bet, and shows the low-credit pop-up as its touch builds do,
// answers yes.
struct BetCover : Extension<NewBet> {
    HOOK(Covered, bool(const Money& credits));
};

// The new bet's steps once the bet is taken: the meta-game told whether the space bar and autoplay started the spin, the
// stage's last act kept, the game asked of the host, and the spin started or the low-credit prompt named.
std::string RequestGame(NewBet& self, bool onAutoplay);

// The main new bet's answer for the main credits, or for the credits given (the host's, where the meter already shows the
// bet taken).
bool BetCovered(Game& game);
bool BetCovered(Game& game, const Money& credits);

}  // namespace rw
