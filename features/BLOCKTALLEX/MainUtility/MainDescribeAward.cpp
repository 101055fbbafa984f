// The award texts of collect pays, jackpots, the block's free spins and their total.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "features/BLOCKTALLEX/BlockTallex.h"

namespace rw {
namespace {

// The text is chosen by a chain of tests in which the first match wins: the award's own symbol,
// then the stage, the coming stage and the return from the bonus. An empty text means that none
// applied.
std::string BlockAwardText(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    Symbol& symbol = *game.Symbol;
    // A collect award without a win falls through to the later tests.
    if (symbol.Attr(award.type, "Collect") && award.win > 0) return Cat("COLLECT PAYS ", game.MONETARY_FORMAT(award.win, false));
    if (symbol.Attr(award.type, "Progressive")) return Cat("JACKPOT PAYS ", game.MONETARY_FORMAT(award.win, false));
    // The texts below belong to the main stage; collect and jackpot texts serve both.
    if (game.StageName() != "Main") return "";
    if (game.CurrentAct().nextStageKey) return "BLOCK TALLEX BONUS SPINS AWARDED!";
    if (game.MainUtility->returnFromBonus && game.MainUtility->winMeter > 0) {
        const Money& bonusWin = game.BonusUtility->winMeter;
        return bonusWin > 0 ? Cat("BLOCK TALLEX BONUS SPINS PAY ", game.MONETARY_FORMAT(bonusWin, false)) : "BONUS SPINS COMPLETE";
    }
    return "";
}

void Load(Game& game) {
    game.MainUtility->DescribeAward->DescribeScatterWin = BlockAwardText;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
