// Coins in and out keep their common behaviour; the extra displays' coin-in movies start again from their beginning.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void RewindCompanions(Game& game) {
    game.DigitalTopper->RewindMovie("CoinInTopper");
    game.Kelpad->RewindMovie("CoinInKelpad");
    game.Top->RewindMovie("CoinInTop");
}

void CreditsToZero(Previous<&StageUtility::CreditsToZero> previous, StageUtility& self) {
    previous(self);
    RewindCompanions(self.game);
}

void CoinIn(Previous<&StageUtility::CoinIn> previous, StageUtility& self) {
    previous(self);
    Game& game = self.game;
    game.Stage->RewindMovie("CoinIn");
    RewindCompanions(game);
}

void Load(Game& game) {
    // The common coin steps load with the game's utilities, after the platform; these wrap them.
    game.Load("MainUtility/MainCashPrompt");
    StageUtility& main = *game.MainUtility;
    main.CreditsToZero.Wrap(CreditsToZero);
    main.CoinIn.Wrap(CoinIn);
}

const Module module{"Platform/Prototype/Publisher/K82/MainUtility/MainCashPrompt", Load};

}  // namespace
}  // namespace rw
