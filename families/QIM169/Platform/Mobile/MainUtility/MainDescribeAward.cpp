// On the phone a group award of the main game is a key of the host's tables with its amount in a text variable; the bonus
// award keeps its own text.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM169.DescribeAward";

std::string Describe(Previous<&DescribeAward::exec> previous, DescribeAward& self, const host::Award& award, int line) {
    std::string text = previous(self, award, line);
    Game& game = self.game;
    if (award.type == game.Stage->GetBonusSymbol()) return text;
    game.Stage->SetVarValue("CLUSTER_PAYOUT", self.MoneyFormatFunc(award.win, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.WinClustertallex";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    const Ref<DescribeAward> earlier = main.DescribeAward;
    // The free games keep the object they took from the main stage when their root loaded.
    main.DescribeAward = extendWithId(earlier, Id);
    main.DescribeAward->exec.Wrap(Describe);
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
