// The math screen shows the bonus stage's win meter, whatever amount it is given; in a tournament as the host writes money,
// without a currency.
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/SUPERSELECT/SuperSelect.h"
#include "host/Host.h"

namespace rw {
namespace {

std::string GetMathscreenString(Transition& self, std::optional<Money>) {
    Game& game = self.game;
    const Money& win = game.BonusUtility->winMeter;
    if (HostTournament(game)) return Require(game.host.control, "the host's control").MoneyFormat(win.ToText(), "");
    return game.MONETARY_FORMAT(win, false);
}

void Load(Game& game) {
    game.Transition->GetMathscreenString = GetMathscreenString;
}

const Module module{"Platform/Mobile/Publisher/VRX/Transitions", Load};

}  // namespace
}  // namespace rw
