// The pick bonus's award texts in plain English.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw {
namespace {

// Puts literal English in place of the two pick texts held in the PickDescriptions extension. The
// family's Describe calls them through it, so this Load has to run after the family's, which would
// otherwise overwrite them.
std::string PickBonusAwarded(DescribeAward&) {
    return "PICK BONUS AWARDED!";
}

std::string PickBonusTotalWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    // With nothing on the win meter no amount is told, whatever award.win holds.
    if (game.Utility().winMeter <= 0) return "PICK BONUS COMPLETE";
    return Cat("PICK BONUS PAYS ", game.MONETARY_FORMAT(award.win, false));
}

void Load(Game& game) {
    QIM151::PickDescriptions& pick = game.MainUtility->DescribeAward->Ext<QIM151::PickDescriptions>();
    pick.DescribePBAward = PickBonusAwarded;
    pick.DescribePBTotalWin = PickBonusTotalWin;
}

const Module module{"Platform/Prototype/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
