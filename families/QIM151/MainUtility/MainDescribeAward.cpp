// The message line of the pick-bonus award: awarded before the pick, its payout after it; line wins grouped as the settings say.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// Picks the message for one award and installs that choice as the exec of an extended
// DescribeAward. Describe sorts awards into line wins, scatter wins, free-games texts and pick
// texts, with returnFromBonus deciding between an award's announcement and its total. The two pick
// texts are called through the PickDescriptions extension, so a platform can swap them after Load
// has run and leave the sorting alone.
constexpr std::string_view Id = "QIM151.DescribeAward";

// Lines are grouped by the settings' switch, not the layout's.
std::string SymbolWin(DescribeAward& self, const host::Award& award, int line) {
    if (award.paylines.empty()) return DescribeSymbolWin(self, award, line);
    if (ActiveSettings(self.game).groupedPaylines.value_or(false)) return self.DescribeGroupedLineWin(award, line);
    return self.DescribeLineWin(award, line);
}

std::string Describe(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    Symbol& symbol = *game.Symbol;
    const bool returned = game.MainUtility->returnFromBonus;
    if (!symbol.Attr(award.type, "Bonus")) return SymbolWin(self, award, line);
    // Tested before the bonus texts: a bonus award with a win of 500 and bonusexplicit unset is
    // told as a scatter win, even if its symbol also has "PB".
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    if (symbol.Attr(award.type, "PB") && !returned) return self.Ext<PickDescriptions>().DescribePBAward();
    // A nextStageKey outranks the return, so a total is told only when the act leads to no further
    // stage.
    if (game.CurrentAct().nextStageKey) return self.DescribeFreeGamesAward();
    if (returned)
        return symbol.Attr(award.type, "PB") ? self.Ext<PickDescriptions>().DescribePBTotalWin(award)
                                             : self.DescribeFreeGamesTotalWin(award);
    return "";
}

std::string PickBonusAwarded(DescribeAward&) {
    return "InGame.PickBonusAwarded";
}

std::string PickBonusTotalWin(DescribeAward& self, const host::Award& award) {
    Game& game = self.game;
    // The win meter decides whether there is a payout to tell, but the amount put into PICK_PAYOUT
    // is the award's own win.
    if (game.Utility().winMeter <= 0) return "InGame.PickBonusComplete";
    const std::string currency = game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev;
    game.Stage->SetVarValue("PICK_PAYOUT", game.SystemText->MoneyFormatFunc(award.win, currency));
    return "InGame.PickBonusPayout";
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DescribeAward = extendWithId(main.DescribeAward, Id);
    DescribeAward& describe = *main.DescribeAward;
    describe.exec = Describe;
    PickDescriptions& pick = describe.Ext<PickDescriptions>();
    pick.DescribePBAward = PickBonusAwarded;
    pick.DescribePBTotalWin = PickBonusTotalWin;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw::QIM151
