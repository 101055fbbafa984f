// On touch screens the pick award is described by the pick's total, once it pays or the pick is over.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "features/PICKBONUS/PickBonus.h"

namespace rw {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    std::string earlier = self.Parent("PICKBONUS.DescribeAward").CallFor(self, award, line);
    const bool pick = game.Symbol->Attr(award.type, "Pick") && !award.bonusexplicit;
    if (pick && (award.win > 0 || PickBonusOf(game).AfterPick)) return self.DescribePickBonusTotalWin(award);
    return earlier;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    const Ref<DescribeAward> describe = extendWithId(main.DescribeAward, "PICKBONUS.DescribeAward");
    describe->exec = Describe;
    main.DescribeAward = describe;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
