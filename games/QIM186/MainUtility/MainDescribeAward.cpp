// An award's message in either stage: a symbol without the "Bonus" attribute is described by its own win, the grouped
// value and jackpot awards as scatters; after the free spins only the free-games total is described.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    const bool bonus = award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, "Bonus");
    if (!bonus) return DescribeSymbolWin(self, award, line);
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    const StageUtility& main = *game.MainUtility;
    if (game.CurrentAct().nextStageKey) {
        if (main.bonusSelect) return self.DescribeBonusSelectAward();
        if (main.pickBonus) return self.DescribePickBonusAward();
        return self.DescribeFreeGamesAward();
    }
    if (main.returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return "";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->exec = Describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
