// Award texts: lines, grouped lines and ways for symbol awards; for the bonus symbol the free games awarded, or the free games'
// total on the way back. Scatter wins and symbols with the pick attribute get no texts of their own.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM079.DescribeAward";

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    if (award.type != game.Stage->GetBonusSymbol()) {
        if (!award.paylines.empty())
            return game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES") ? self.DescribeGroupedLineWin(award, line) : self.DescribeLineWin(award, line);
        if (act.ways && award.type) {
            const auto ways = act.ways->find(*award.type);
            // A count of 0 describes nothing: the ways text divides the win by it.
            if (ways != act.ways->end() && ways->second > 0) return self.DescribeWaysWin(award, ways->second);
        }
        return "";
    }
    if (act.nextStageKey) return self.DescribeFreeGamesAward();
    if (game.MainUtility->returnFromBonus) return self.DescribeFreeGamesTotalWin(award);
    return "";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DescribeAward = extendWithId(main.DescribeAward, Id);
    main.DescribeAward->exec = Describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
