// On the touch screens a wheel award is a message key: awarded, its jackpot pay once the wheel has run, or a retrigger in
// the free games.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM243/QIM243.h"

namespace rw::QIM243 {
namespace {

std::string WheelAwardKey(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    std::string key = "InGame.BonusWheelAwarded";
    if (MainWays(game).returnFromWheel) {
        game.Stage->SetVarValue("JACKPOT_PAYOUT", game.SHORTNUM_FORMAT(award.win));
        key = "InGame.WinJackpot";
    }
    if (game.StageName() == "Bonus") key = "InGame.FreeGamesRetriger";
    return key;
}

void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.Ext<WheelDescription>().DescribeWheelAward = WheelAwardKey;
    describe.DescribePickBonusAward = WheelAwarded;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM243
