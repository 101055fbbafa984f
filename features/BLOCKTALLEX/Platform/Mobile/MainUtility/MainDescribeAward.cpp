// The touch screens' award texts of the block bonus: their own keys for jackpots and the bonus total, none for a bonus that
// paid nothing.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

std::string BlockAwardKey(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    Symbol& symbol = *game.Symbol;
    if (symbol.Attr(award.type, "Collect") && award.win > 0) return Cat("COLLECT PAYS ", game.MONETARY_FORMAT(award.win, false));
    if (symbol.Attr(award.type, "Progressive")) return "InGame.WinJackpot";
    if (game.StageName() != "Main") return "";
    if (game.CurrentAct().nextStageKey) return "BLOCK TALLEX BONUS SPINS AWARDED!";
    if (game.MainUtility->returnFromBonus && game.BonusUtility->winMeter > 0) return "InGame.WinBlockTallex";
    return "";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = BlockAwardKey;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
