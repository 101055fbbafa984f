// The bonus total in the transitions: in a tournament as the host writes money.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string MathscreenText(Transition& self, std::optional<Money> win) {
    Game& game = self.game;
    const Money amount = win.value_or(game.BonusUtility ? game.BonusUtility->winMeter : Money(0));
    return game.MetaGame->Tournament.IsEnabled ? MobileMoney(game, amount) : game.MONETARY_FORMAT(amount, false);
}

void Load(Game& game) {
    game.Transition->GetMathscreenString = MathscreenText;
}

const Module module{"Platform/Mobile/Publisher/VRX/Transitions", Load};

}  // namespace
}  // namespace rw
