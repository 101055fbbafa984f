// The bonus total that the math screen draws: always the bonus win meter, in a tournament as the host writes money.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"

namespace rw {
namespace {

std::string MathscreenText(Transition& self, std::optional<Money>) {
    Game& game = self.game;
    const Money& total = game.BonusUtility->winMeter;
    return TournamentEnabled(game) ? HostMoneyText(game, total, "") : game.MONETARY_FORMAT(total, false);
}

void Load(Game& game) {
    game.Transition->GetMathscreenString = MathscreenText;
}

const Module module{"Platform/Mobile/Transitions", Load};

}  // namespace
}  // namespace rw
