// On touch builds, while the reward board runs, the credit meter counts up pick by pick with each pick's roll-up, and the
// host's bankroll display follows it. The meter holds back what the board credited at its start, the host's pick total: the
// record's own total may be the triggering spin's, which its win cycle has paid already.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM191/QIM191.h"
#include "host/Host.h"
#include "host/MetaGame.h"

namespace rw::QIM191 {
namespace {

void CountWithThePicks(Previous<&PlatformUI::Update> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    if (!BoardOf(game).IsInPick) return;
    const StageUtility& utility = game.Utility();
    const RewardBoard& board = BoardOf(game);
    Money credits = utility.credits - board.pickCredit + utility.winMeter;
    RollupPlayer& rollup = *game.RollupPlayer;
    if (rollup.index > 0) credits -= rollup.GetTargetValue().Scaled(1 - rollup.Lambda());
    self.Ext<MobileUI>().Credits = credits;
    if (game.host.metaGame) game.host.metaGame->UpdateBankroll(credits.ToText());
}

void Load(Game& game) {
    game.Platform->UI->Update.Wrap(CountWithThePicks);
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw::QIM191
