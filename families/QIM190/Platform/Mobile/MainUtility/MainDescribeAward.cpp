// On touch screens every award but the bonus symbol's is told as a cluster payout with its amount.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    std::string earlier = self.Parent("QIM190.DescribeAward").CallFor(self, award, line);
    if (award.type == game.Stage->GetBonusSymbol()) return earlier;
    game.Stage->SetVarValue("CLUSTER_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinClustertallex";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    const Ref<DescribeAward> describe = extendWithId(main.DescribeAward, "QIM190.DescribeAward");
    describe->exec = Describe;
    main.DescribeAward = describe;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
