// Award texts: an award without cells, the pick's, has none; symbols with the pick attribute are described as any other;
// bonus-symbol awards always use the free-games texts.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw::QIM125 {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (award.type != game.Stage->GetBonusSymbol()) {
        if (!award.paylines.empty())
            return game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES") ? self.DescribeGroupedLineWin(award, line) : self.DescribeLineWin(award, line);
        if (act.ways && award.type)
            if (const auto ways = act.ways->find(*award.type); ways != act.ways->end() && ways->second > 0)
                return self.DescribeWaysWin(award, ways->second);
        return award.involved.empty() ? std::string() : self.DescribeScatterWin(award);
    }
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    if (act.nextStageKey) return self.DescribeFreeGamesAward();
    if (game.MainUtility->returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return "";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DescribeAward = extendWithId(main.DescribeAward, "QIM125.DescribeAward");
    main.DescribeAward->exec = Describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM125
