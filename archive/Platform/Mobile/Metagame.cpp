// The older mobile platform's meta-game is the social publisher's, made the platform's own (the canvas takes it too), with two
// differences: a roll-up of the act's whole win or more moves the bars by the act's whole gain and never further, and a
// jackpot's roll-up moves nothing of its own.
#include "common/MetaGame.h"

#include <algorithm>

#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "host/Results.h"

namespace rw {
namespace {

// The act's gain moves by the roll-up's share of the act's win: a larger roll-up counts as the whole win.
Money RolledUpWin(MetaGame& self) {
    Game& game = self.game;
    const host::Act* act = game.FindCurrentAct();
    return std::max(act ? act->win : Money(0), game.RollupPlayer->GetTargetValue());
}

void Load(Game& game) {
    InstallSocialMetaGame(game);
    MetaGame& meta = *game.MetaGame;
    meta.RolledUpWin = RolledUpWin;
    meta.ProgressiveRollupStart.Clear();
}

const Module module{"Platform/Mobile/Metagame", Load};

}  // namespace
}  // namespace rw
