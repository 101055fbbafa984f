// ZOL's award descriptions, in mixed case: "Line 3 Pays 50", "Win 100  x  3 Lines", and the jackpot that a game names.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Platform/Prototype/Publisher/ZOL/Zol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

using Award = host::Award;

// Formats an amount for the line, ways, scatter and free-game texts, so that they share one style;
// the jackpot text uses SOCIAL_CONCISE_FORMAT instead.
std::string Cash(Game& game, const Money& amount) {
    return game.MONETARY_FORMAT(amount, false);
}

// The win is split evenly over the paylines: 150 on three lines reads "Pays 50" for each. The
// argument line is a position in paylines, and the text names the payline stored there. The award
// needs at least one payline, because their number is the divisor.
std::string DescribeLineWin(DescribeAward& self, const Award& award, int line) {
    return Cat("Line ", award.paylines[line], " Pays ", Cash(self.game, award.win / award.paylines.size()));
}

// Describes all lines at once, so the line argument goes unused. A win of 300 on three paylines
// gives "Win 100  x  3 Lines", and on one payline "Win 300  x  1 Line".
std::string DescribeGroupedLineWin(DescribeAward& self, const Award& award, int) {
    const int lines = award.paylines.size();
    return Cat("Win ", Cash(self.game, award.win / lines), "  x  ", lines, lines > 1 ? " Lines" : " Line");
}

// The same split by ways: 400 over 8 ways gives "Symbol Win 50  x  8 Ways". ways is a divisor and
// must not be zero.
std::string DescribeWaysWin(DescribeAward& self, const Award& award, int ways) {
    return Cat("Symbol Win ", Cash(self.game, award.win / ways), "  x  ", ways, ways > 1 ? " Ways" : " Way");
}

std::string DescribeScatterWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    // A scatter whose symbol has the Jackpot attribute is announced first, and described with its
    // amount once returnFromJackpot is set.
    if (game.Symbol->Attr(award.type, "Jackpot"))
        return game.Utility().returnFromJackpot ? self.DescribeJackpotWin(award) : self.DescribeJackpotAward();
    return Cat("Scatter Pays ", Cash(game, award.win));
}

// In the bonus, a retrigger whose free-spin total has reached the stage's cap says so.
std::string DescribeFreeGamesAward(DescribeAward& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return "Free Games Awarded!";
    if (game.BonusUtility->totalFreeSpinsMeter == game.BonusStage->spinCap()) return "Max Spin Limit Reached";
    return "Additional Free Games Awarded!";
}

std::string DescribeFreeGamesTotalWin(DescribeAward& self, const Award& award) {
    return award.win > 0 ? Cat("Free Games Pays ", Cash(self.game, award.win)) : "Free Games Complete";
}

std::string DescribeBonusSelectAward(DescribeAward&) {
    return "Bonus Select Awarded!";
}

std::string DescribeJackpotAward(DescribeAward&) {
    return "Jackpot Awarded!";
}

std::string DescribeJackpotWin(DescribeAward& self, const Award& award) {
    Game& game = self.game;
    const auto [type, amount] = self.Ext<ZolDescribe>().GetJackpotResult(award);
    // Without an amount from GetJackpotResult the award's own win is shown, and without a type the
    // text starts at "Jackpot Pays $".
    const Amount paid = amount ? Amount(*amount) : Amount(award.win);
    return Cat(type ? Cat(*type, " ") : "", "Jackpot Pays $", game.SOCIAL_CONCISE_FORMAT(paid, 0, false, true, false));
}

// The default names neither type nor amount. A game that names its jackpots puts its own function
// in this handler.
std::pair<std::optional<std::string>, std::optional<std::string>> GetJackpotResult(DescribeAward&, const Award&) {
    return {};
}

// Fills in the default too, so DescribeJackpotWin has a GetJackpotResult to call. A game's
// replacement has to be set after this runs, or it is overwritten.
void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.DescribeLineWin = DescribeLineWin;
    describe.DescribeGroupedLineWin = DescribeGroupedLineWin;
    describe.DescribeWaysWin = DescribeWaysWin;
    describe.DescribeScatterWin = DescribeScatterWin;
    describe.DescribeFreeGamesAward = DescribeFreeGamesAward;
    describe.DescribeFreeGamesTotalWin = DescribeFreeGamesTotalWin;
    describe.DescribeBonusSelectAward = DescribeBonusSelectAward;
    describe.DescribeJackpotAward = DescribeJackpotAward;
    describe.DescribeJackpotWin = DescribeJackpotWin;
    describe.Ext<ZolDescribe>().GetJackpotResult = GetJackpotResult;
}

const Module module{"Platform/Prototype/Publisher/ZOL/MainUtility/MainDescribeAward", Load};

}  // namespace
}  // namespace rw
