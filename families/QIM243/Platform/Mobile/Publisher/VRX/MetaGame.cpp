// While the wheel rolls up, the experience bars move against the wheel's amount, so its set-aside experience moves whole; in a
// tournament no roll-up moves them.
#include "common/MetaGame.h"

#include "common/Game.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

void NoExperience(MetaGame&, const Money&) {}

Money RolledUpWin(MetaGame& self) {
    Game& game = self.game;
    const WaysUtility& ways = MainWays(game);
    if (ways.inRandomAward && ways.wheelAward.ammount) return *ways.wheelAward.ammount;
    return game.CurrentAct().win;
}

void Load(Game& game) {
    if (!game.MetaGame) return;
    MetaGame& meta = *game.MetaGame;
    if (meta.Tournament.IsEnabled)
        meta.RollupStart = NoExperience;
    else
        meta.RolledUpWin = RolledUpWin;
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw::QIM243
