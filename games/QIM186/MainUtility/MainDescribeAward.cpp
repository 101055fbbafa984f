// An award's message in either stage: only a symbol with the "Bonus" attribute is described by the bonus it leads to, so
// the grouped value and jackpot awards are described as scatters; after the free spins the free-games total is described.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    if (!game.Symbol->Attr(award.type, "Bonus")) return DescribeSymbolWin(self, award, line);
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
