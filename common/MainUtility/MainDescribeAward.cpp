/*
 * Words an award for the message line by first choosing its kind and then calling the member that
 * writes that kind. Describe separates bonus triggers from symbol wins and hands the latter to
 * DescribeSymbolWin, which picks lines, ways or scatter. Both choose from the award and the
 * current act, and Describe also from the main stage's bonus flags. Load installs the default
 * texts, and since the choices call them through the object, a layer can replace one wording and
 * keep the choice.
 */
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {

std::string DescribeSymbolWin(DescribeAward& self, const host::Award& award, int line) {
    Game& game = self.game;
    const host::Act& act = game.CurrentAct();
    // Paylines are asked first, so an award that has them is never worded by ways. The test also
    // keeps the line texts from dividing by an empty list's size.
    if (!award.paylines.empty())
        return game.LYT.IsSet("WINCYCLE.GROUP_PAYLINES") ? self.DescribeGroupedLineWin(award, line) : self.DescribeLineWin(award, line);
    // An award without a type is looked up as -1. A type that is not in the table, or has 0 ways
    // there, falls through to the scatter text, so DescribeWaysWin is not asked to divide by 0
    // here.
    if (act.ways)
        if (const auto ways = act.ways->find(award.type.value_or(-1)); ways != act.ways->end() && ways->second > 0)
            return self.DescribeWaysWin(award, ways->second);
    return self.DescribeScatterWin(award);
}

namespace {

using Award = DescribeAward::Award;

std::string Cash(DescribeAward& self, const Money& amount) {
    return self.game.MONETARY_FORMAT(amount);
}

std::string Describe(DescribeAward& self, const Award& award, int line) {
    Game& game = self.game;
    const Act& act = game.CurrentAct();
    if (!self.IsBonusAward(award)) return DescribeSymbolWin(self, award, line);
    // A trigger that pays by itself reads as a scatter win, unless bonusexplicit asks for the
    // bonus text.
    if (award.win > 0 && !award.bonusexplicit) return self.DescribeScatterWin(award);
    const StageUtility& main = *game.MainUtility;
    // A next stage means the bonus is still ahead. The select bonus is tested before the pick
    // bonus, so it wins when both flags are set.
    if (act.nextStageKey) {
        if (main.bonusSelect) return self.DescribeBonusSelectAward();
        if (main.pickBonus) return self.DescribePickBonusAward();
        return self.DescribeFreeGamesAward();
    }
    if (main.returnFromBonus) return self.PickCondition() ? self.DescribePickBonusTotalWin(award) : self.DescribeFreeGamesTotalWin(award);
    // A trigger without a win that neither leads to a stage nor follows a bonus has no text.
    return "";
}

bool IsBonusAward(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    return award.type == game.Stage->GetBonusSymbol() || game.Symbol->Attr(award.type, "Pick");
}

std::string DescribeGroupedLineWin(DescribeAward& self, const Award& award, int) {
    // The win is shown as equal shares: 600 on 3 lines gives the text for 200, then X 3 LINES.
    const int lines = award.paylines.size();
    return Cat("WIN ", Cash(self, award.win / lines), " X ", lines, lines == 1 ? " LINE" : " LINES");
}

std::string DescribeLineWin(DescribeAward& self, const Award& award, int line) {
    // The argument is a position in the award's paylines, and the number stored there is what is
    // shown. The amount is one line's share, not the whole win: 600 on 3 lines shows 200 for each.
    return Cat("LINE ", award.paylines[line], " PAYS ", Cash(self, award.win / award.paylines.size()));
}

std::string DescribeWaysWin(DescribeAward& self, const Award& award, int ways) {
    return Cat("SYMBOL WIN ", Cash(self, award.win / ways), " X ", ways, " WAY", ways > 1 ? "S" : "");
}

std::string DescribeJackpotWin(DescribeAward& self, const Award& award) {
    return Cat("JACKPOT PAYS ", Cash(self, award.win));
}

std::string DescribeScatterWin(DescribeAward& self, const Award& award) {
    return Cat("SCATTER PAYS ", Cash(self, award.win));
}

std::string DescribeFreeGamesTotalWin(DescribeAward& self, const Award& award) {
    return award.win > 0 ? Cat("FREE GAMES PAY ", Cash(self, award.win)) : std::string("FREE GAMES COMPLETE");
}

std::string DescribePickBonusTotalWin(DescribeAward& self, const Award& award) {
    return award.win > 0 ? Cat("Pick Bonus Pays ", Cash(self, award.win)) : std::string("Pick Bonus Complete");
}

std::string DescribeMysteryTallexWin(DescribeAward& self, const Money& win) {
    return win > 0 ? Cat("Mystery Tallex Pays ", Cash(self, win)) : std::string();
}

void Load(Game& game) {
    const Ref<DescribeAward> describe = game.Make<DescribeAward>();
    describe->exec = Describe;
    describe->IsBonusAward = IsBonusAward;
    describe->DescribeGroupedLineWin = DescribeGroupedLineWin;
    describe->DescribeLineWin = DescribeLineWin;
    describe->DescribeWaysWin = DescribeWaysWin;
    describe->DescribeJackpotWin = DescribeJackpotWin;
    describe->DescribeScatterWin = DescribeScatterWin;
    describe->DescribeFreeGamesAward = [](DescribeAward&) { return std::string("FREE GAMES AWARDED!"); };
    describe->DescribeFreeGamesTotalWin = DescribeFreeGamesTotalWin;
    describe->DescribePickBonusAward = [](DescribeAward&) { return std::string("PICK BONUS AWARDED!"); };
    describe->DescribeBonusSelectAward = [](DescribeAward&) { return std::string("BONUS SELECT AWARDED!"); };
    describe->DescribeJackpotAward = [](DescribeAward&) { return std::string("JACKPOT AWARDED!"); };
    // False by default, so a return from the bonus is worded as free games until a layer replaces
    // this.
    describe->PickCondition = [](DescribeAward&) { return false; };
    describe->DescribePickBonusTotalWin = DescribePickBonusTotalWin;
    describe->DescribeMysteryTallexWin = DescribeMysteryTallexWin;
    game.MainUtility->DescribeAward = describe;
}

const Module module{"MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
