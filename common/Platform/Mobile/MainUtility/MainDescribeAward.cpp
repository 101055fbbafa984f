// On the phone an award is described by a key of the host's text tables; its numbers go to the host's text variables.
#include "common/MainUtility/MainDescribeAward.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

using Award = DescribeAward::Award;

// Goes through the replaceable MoneyFormatFunc rather than straight to HostMoney, so a game that
// sets its own formatter changes the amounts in these messages together.
std::string Cash(DescribeAward& self, const Money& amount) {
    return self.MoneyFormatFunc(amount, self.game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

// The describers set their variables before returning the key, so the numbers are in place by the
// time the caller uses the text.
void Variable(DescribeAward& self, std::string_view name, std::string_view text) {
    self.game.Stage->SetVarValue(name, text);
}

std::string HostMoney(DescribeAward& self, const Money& amount, std::string_view currency) {
    return HostMoneyText(self.game, amount, currency);
}

// The payout is that of one line, not of the group: a win of 300 on 3 lines gives GROUP_PAYOUT 100
// and WINLINES 3. The award must have at least one payline, as the win is divided by their number.
std::string GroupedLineWin(DescribeAward& self, const Award& award, int) {
    const int lines = award.paylines.size();
    Variable(self, "GROUP_PAYOUT", Cash(self, award.win / lines));
    Variable(self, "WINLINES", std::to_string(lines));
    return "InGame.WinLineGroup";
}

// `line` is a position in the award's list, counted from 0, and not the number shown. With
// paylines 4 and 9, a win of 200 and `line` 1, WINLINE is 9 and LINE_PAYOUT is 100.
std::string LineWin(DescribeAward& self, const Award& award, int line) {
    Variable(self, "WINLINE", std::to_string(award.paylines[line]));
    Variable(self, "LINE_PAYOUT", Cash(self, award.win / award.paylines.size()));
    return "InGame.LinePayout";
}

// Shows the share of a single way: 600 over 6 ways gives WAYS_PAYOUT 100. `ways` must not be 0.
std::string WaysWin(DescribeAward& self, const Award& award, int ways) {
    Variable(self, "WAYS_PAYOUT", Cash(self, award.win / ways));
    Variable(self, "WAYS", std::to_string(ways));
    return "InGame.WinWayGroup";
}

// A scatter pays as a whole, so its win is not divided.
std::string ScatterWin(DescribeAward& self, const Award& award) {
    Variable(self, "SCATTER_PAYOUT", Cash(self, award.win));
    return "InGame.WinCycleScatter";
}

std::string FreeGamesAward(DescribeAward&) {
    return "InGame.FreeGamesAwarded";
}

std::string PickBonusAward(DescribeAward&) {
    return "InGame.PickBonusAwarded";
}

std::string BonusSelectAward(DescribeAward&) {
    return "InGame.BonusSelectAwarded";
}

std::string JackpotAward(DescribeAward&) {
    return "InGame.JackpotAwarded";
}

// Without a win PICK_PAYOUT is not touched and keeps its earlier value; the key returned then must
// not depend on it.
std::string PickBonusTotalWin(DescribeAward& self, const Award& award) {
    if (award.win <= 0) return "InGame.PickBonusComplete";
    Variable(self, "PICK_PAYOUT", Cash(self, award.win));
    return "InGame.PickBonusPayout";
}

std::string MysteryTallexWin(DescribeAward& self, const Money& win) {
    if (win <= 0) return "";
    Variable(self, "MYSTERYTALLEX_PAYOUT", Cash(self, win));
    return "InGame.WinCycleMysteryTallex";
}

std::string JackpotWin(DescribeAward& self, const Award& award) {
    Variable(self, "JACKPOT_PAYOUT", Cash(self, award.win));
    return "InGame.WinJackpot";
}

// Replaces the describers outright, without keeping the earlier ones to call.
void Load(Game& game) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    describe.MoneyFormatFunc = HostMoney;
    describe.DescribeGroupedLineWin = GroupedLineWin;
    describe.DescribeLineWin = LineWin;
    describe.DescribeWaysWin = WaysWin;
    describe.DescribeScatterWin = ScatterWin;
    describe.DescribeFreeGamesAward = FreeGamesAward;
    describe.DescribeFreeGamesTotalWin = MobileFreeGamesTotalWin;
    describe.DescribePickBonusAward = PickBonusAward;
    describe.DescribeBonusSelectAward = BonusSelectAward;
    describe.DescribeJackpotAward = JackpotAward;
    describe.DescribePickBonusTotalWin = PickBonusTotalWin;
    describe.DescribeMysteryTallexWin = MysteryTallexWin;
    describe.DescribeJackpotWin = JackpotWin;
}

const Module module{"Platform/Mobile/MainUtility/MainDescribeAward", Load};

}  // namespace

// `paid` chooses the message and `shown` is only the amount put into it, so a caller can decide on
// one sum and display another. MobileFreeGamesTotalWin uses the award's win for both.
std::string FreeGamesTotalMessage(DescribeAward& self, bool paid, const Money& shown) {
    if (!paid) return "InGame.FreeGamesComplete";
    Variable(self, "FREEGAMES_PAYOUT", Cash(self, shown));
    return "InGame.FreeGamesPayout";
}

std::string MobileFreeGamesTotalWin(DescribeAward& self, const host::Award& award) {
    return FreeGamesTotalMessage(self, award.win > 0, award.win);
}

}  // namespace rw
