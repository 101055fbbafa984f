// The win cycle's message of an award: a pick symbol is described like any other, and a bonus-symbol award without a win
// keeps the free-games message when the immediate retrigger has already cleared the act's next stage.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (award.type != game.Stage->GetBonusSymbol()) return DescribeSymbolWin(self, award, line);
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    if (game.MainUtility->returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    if (act.nextStageKey || act.nextStageSpins > 0) return self.DescribeFreeGamesAward();
    return "";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->exec = Describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
