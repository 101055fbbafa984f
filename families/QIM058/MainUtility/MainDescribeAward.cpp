// Every award of a scatter symbol is described as a scatter pay, whatever its lines, ways or bonus. Both stages describe so.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM058.DescribeAward";

std::string AsScatterPay(DescribeAward& self, const host::Award& award, int line) {
    std::string text = self.Parent(Id).CallFor(self, award, line);
    const int symbol = award.type.value_or(-1);
    if (symbol >= 0 && self.game.Stage->CheckSymbolAttr(symbol, "Scatter")) return self.DescribeScatterWin(award);
    return text;
}

void Load(Game& game) {
    Ref<DescribeAward>& describe = game.MainUtility->DescribeAward;
    describe = extendWithId(describe, Id);
    describe->exec = AsScatterPay;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
