// In an act whose loot line wins, every award that the scatter text would describe is described as the loot line, with its
// own amount.
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

std::string DescribeLootLine(DescribeAward& self, const host::Award& award) {
    return Cat("Vardle Line Pays ", self.game.MONETARY_FORMAT(award.win));
}

void Load(Game& game) {
    const Ref<DescribeAward> describe = extend(game.MainUtility->DescribeAward);
    describe->DescribeScatterWin.Wrap(DescribeAsLootLine);
    describe->Ext<LootDescribe>().DescribeLootLine = DescribeLootLine;
    game.MainUtility->DescribeAward = describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
