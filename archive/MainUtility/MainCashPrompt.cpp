// The older coin-in key always fills the credits to 10000 cents, and the coins sound and show on the stage in play, whatever
// the length of its "CoinIn"; coming out and going in are otherwise the framework's.
#include "common/MainUtility/MainCashPrompt.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// The stage in play at each coin action.
void SetupCoinObject(StageUtility& self) {
    Game& game = self.game;
    game.Ext<CoinMemory>().CoinObject = game.Stage;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.Ext<CoinInAmount>().Amount = [](StageUtility&) { return Money(10000); };
    main.SetupCoinObject = SetupCoinObject;
}

const Module module{"MainUtility/MainCashPrompt", Load};

}  // namespace
}  // namespace rw
