// The older opening bet is chosen by the game, not by the meta-game service: the largest at the highest bet level that
// leaves the credits thirty spins, else that level's smallest. Where even the smallest there is more than the credits, the
// lower levels are tried in turn for a bet that the credits cover; with none, the smallest bet of all stays.
#include "common/Library/Bet.h"

#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int SpinsCovered = 30;

void CalcInitBet(Game& game) {
    if (TournamentEnabled(game)) return;
    GameStage& stage = *game.Stage;
    stage.SetBetLevel(1);
    const Money credits = game.bignum->number(game.Slot->GetCreditsAsString());
    if (credits > 0 && !SetHighestBetWithin(game, 1, credits / SpinsCovered) && stage.GetBet() > credits) {
        int level = 2;
        while (level <= stage.GetNumberOfBetLevels() && !SetHighestBetWithin(game, level, credits)) ++level;
    }
    game.Utility().OnBetLevelChange(stage.GetBetLevel());
}

void Load(Game& game) {
    game.CALC_INIT_BET = CalcInitBet;
}

const Module module{"Library/Bet", Load};

}  // namespace
}  // namespace rw
