// Awards are described as the framework does, with wheel wins as their own kind; no award is set apart as a pick.
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"

namespace rw {
namespace {

using Award = host::Award;

std::string Describe(DescribeAward& self, const Award& award, int line) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    if (award.type != game.Stage->GetBonusSymbol()) {
        if (!award.paylines.empty())
            return game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES") ? self.DescribeGroupedLineWin(award, line) : self.DescribeLineWin(award, line);
        if (act.ways)
            if (const auto ways = act.ways->find(award.type.value_or(-1)); ways != act.ways->end() && ways->second > 0)
                return self.DescribeWaysWin(award, ways->second);
        return self.Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin(award);
    }
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    if (act.nextStageKey) return self.DescribeFreeGamesAward();
    if (game.MainUtility->returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return "";
}

// Where no platform words it otherwise: "WHEEL PAYS <bet> X <multiplier>".
std::string DescribeRevealAWheelWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    const Money bet = RevealAWheelBet(game);
    return Cat("WHEEL PAYS ", game.MONETARY_FORMAT(bet, false), " X ", MultiplierText(award.win / bet));
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.exec = Describe;
    describe.Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin = DescribeRevealAWheelWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
