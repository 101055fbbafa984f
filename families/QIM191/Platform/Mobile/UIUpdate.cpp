// On touch builds, while the reward board runs, the credit meter counts up pick by pick with each pick's roll-up, and the
// host's bankroll display follows it.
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
    const host::StageResult& main = game.GameResults["Main"];
    Money credits = utility.credits - main.win + utility.winMeter;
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
