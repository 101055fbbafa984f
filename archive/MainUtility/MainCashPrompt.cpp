// The older coin-in key always fills the credits to 10000 cents; coming out and going in are otherwise the framework's.
#include "common/MainUtility/MainCashPrompt.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->Ext<CoinInAmount>().Amount = [](StageUtility&) { return Money(10000); };
}

const Module module{"MainUtility/MainCashPrompt", Load};

}  // namespace
}  // namespace rw
