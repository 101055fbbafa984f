// On the phone the loot line's text is a key of the host's tables, with its amount in a text variable.
#include "common/Library/Stage.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

std::string DescribeLootLine(DescribeAward& self, const host::Award& award) {
    self.game.Stage->SetVarValue("VARDLE_PAYOUT", self.MoneyFormatFunc(award.win, {}));
    return "InGame.WinVardleLine";
}

// Both stages describe with the one object.
void Load(Game& game) {
    const Ref<DescribeAward> describe = extend(game.MainUtility->DescribeAward);
    describe->DescribeScatterWin.Wrap(DescribeAsLootLine);
    describe->Ext<LootDescribe>().DescribeLootLine = DescribeLootLine;
    game.MainUtility->DescribeAward = describe;
    game.BonusUtility->DescribeAward = describe;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
