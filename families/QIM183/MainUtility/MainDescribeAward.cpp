// The family's award texts: its scatter-type awards are progressive wins or the climb pick's award, which reads as awarded
// before the pick and as the pick's pay after it. Both stages use this describer.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

using Award = host::Award;

std::string Describe(DescribeAward& self, const Award& award, int line) {
    Game& game = self.game;
    if (award.type != game.Stage->GetBonusSymbol()) return DescribeSymbolWin(self, award, line);
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    if (game.CurrentAct().nextStageKey) return self.DescribeFreeGamesAward();
    if (game.MainUtility->returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return self.DescribeFreeGamesAward();
}

std::string DescribeScatterWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    if (award.type && *award.type >= 0 && game.Stage->CheckSymbolAttr(*award.type, "PickBonus")) {
        if (!MysteryOf(game).returnFromPick) return "PICK BONUS AWARDED!";
        return Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(PickBonusOf(game).totalAward, false));
    }
    return Cat("PROGRESSIVE WIN PAYS ", game.MONETARY_FORMAT(award.win, false));
}

void Load(Game& game) {
    // The family's describer is a copy; the one the earlier layers left stays reachable for later layers.
    game.MainUtility->DescribeAward = extendWithId(game.MainUtility->DescribeAward, "QIM183.DescribeAward");
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.exec = Describe;
    describe.DescribeScatterWin = DescribeScatterWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM183
