// The award description with the wheel's cases: a bonus-symbol award that pays is a wheel award, and an act that leads on
// with the wheel triggered describes the wheel. Symbols with the attribute "Pick" are described as any other symbol, and a
// return from a bonus always describes the free games' total.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {

std::string DescribeWheelAward(DescribeAward& describe, const host::Award& award) {
    return describe.Ext<WheelDescription>().DescribeWheelAward(award);
}

namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    if (award.type != game.Stage->GetBonusSymbol()) return DescribeSymbolWin(self, award, line);
    if (award.win > 0 && !award.bonusexplicit)
        return award.outcomeType == "ScatterRecord" ? DescribeWheelAward(self, award) : self.DescribeScatterWin(award);
    const StageUtility& main = *game.MainUtility;
    if (game.CurrentAct().nextStageKey) {
        if (main.bonusSelect) return self.DescribeBonusSelectAward();
        if (main.pickBonus) return self.DescribePickBonusAward();
        if (WheelOf(game).triggered) return DescribeWheelAward(self, award);
        return self.DescribeFreeGamesAward();
    }
    if (main.returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return "";
}

// Every platform describes a wheel award: awarded before the wheel, its pay once the wheel has run, a retrigger in the free
// games. The touch screens give keys of their own.
std::string WheelAwardText(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    if (game.StageName() == "Bonus") return "FREE GAMES RETRIGGERED!";
    if (MainWays(game).returnFromWheel) return Cat("WHEEL PAYS ", game.MONETARY_FORMAT(award.win, false));
    return "BONUS WHEEL AWARDED!";
}

}  // namespace

// The wheel's trigger, on every platform: the pick-bonus message of the bell and of the award description.
std::string WheelAwarded(DescribeAward&) {
    return "InGame.BonusWheelAwarded";
}

namespace {

void Load(Game& game) {
    Ref<DescribeAward>& describe = game.MainUtility->DescribeAward;
    describe = extendWithId(describe, "QIM243.DescribeAward");
    describe->exec = Describe;
    describe->DescribePickBonusAward = WheelAwarded;
    describe->Ext<WheelDescription>().DescribeWheelAward = WheelAwardText;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM243
