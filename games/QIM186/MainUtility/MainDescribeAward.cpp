// An award's message in either stage: only a symbol with the "Bonus" attribute is described by the bonus it leads to, so
// the grouped value and jackpot awards are described as scatters; after the free spins the free-games total is described.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

bool HasBonusAttribute(DescribeAward& self, const host::Award& award) {
    return award.type && *award.type >= 0 && self.game.Stage->CheckSymbolAttr(*award.type, "Bonus");
}

bool NeverAPickTotal(DescribeAward&) {
    return false;
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.IsBonusAward = HasBonusAttribute;
    describe.PickCondition = NeverAPickTotal;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
