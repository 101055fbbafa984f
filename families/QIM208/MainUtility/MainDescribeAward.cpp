// Every award of the family is a row: it has no paylines and no ways.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string DescribeRowWin(DescribeAward& self, const host::Award& award) {
    return Cat("ROW ", AwardRow(award), " PAYS ", self.game.MONETARY_FORMAT(award.win));
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = DescribeRowWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM208
