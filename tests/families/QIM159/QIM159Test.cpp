/*
 * Checks the family's settings, banners and award messages by running the packed game through the
 * Play harness. Each test builds its own Play, moves it to a named state, and then either reads
 * the message areas or calls the award describer directly. The describer answers with a message
 * key and puts the amount in a screen variable, so the wording tests check both. Expected amounts
 * go through the game's own money formatter.
 */
#include <gmock/gmock.h>

#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view Tournament = "[wallet]\nopening_bet = 1000\n[wallet.tournament]\nspins = 5\nseconds = 600\n";

// Returns a copy, so a value read before a second describe call can still be compared with the one
// after it.
std::string Variable(Play& play, std::string_view name) {
    return play.session.host.Screen("Main").variables().at(std::string(name));
}

std::string BetText(Game& game, const Money& bet) {
    return game.MainUtility->DescribeAward->MoneyFormatFunc(bet, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

TEST(QIM159, TheScreenAndBannersAreTheFamilys) {
    Play play(PackConfig("family-QIM159"));
    Game& game = play.game();
    const Settings& settings = *game.Settings_Definition;
    EXPECT_EQ(settings.symbolImageWidth, 256);
    EXPECT_EQ(settings.symbolAnimationHeight, 176);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(settings.symbolAnimationOffset.y, -4);
    EXPECT_FALSE(settings.banner.has_value());
    EXPECT_FALSE(settings.leftGauge.has_value());
    EXPECT_TRUE(settings.messageArea.has_value());
    EXPECT_THAT(settings.symbolOffsets, IsEmpty());
    EXPECT_EQ(game.BannerManager->MainBanners.size(), 6);
    EXPECT_EQ(game.BannerManager->BonusBanners[3].tag, "Banner02");
}

// Before animate, the reveal of a wheel and the bell of an act that leads to the bonus leave the right area empty.
TEST(QIM159, TheTotalWinWaitsForTheAnimateStateWhichShowsItWithTheLines) {
    for (const auto& [gaffe, before] : {std::pair{"two-wheels", "Main:RAW"}, {"bonus", "Main:bell"}}) {
        // A fresh game for each case, so that no message text carries over from the one before.
        Play play(PackConfig("family-QIM159"));
        ASSERT_TRUE(play.Enter(gaffe, before)) << gaffe;
        Messages& messages = play.game().Utility().messages;
        EXPECT_EQ(messages.right.text, "") << gaffe;
        // `gaffe` is a plain char pointer here; the view makes this compare the text rather than
        // the addresses. The left area is checked for the wheel case alone.
        if (std::string_view(gaffe) == "two-wheels") {
            EXPECT_EQ(messages.left.text, "");
        }
        ASSERT_TRUE(play.Until("Main:animate")) << gaffe;
        play.session.Step();
        EXPECT_THAT(messages.right.text, StartsWith("GAME PAYS ")) << gaffe;
    }
    Play play(PackConfig("family-QIM159"));
    ASSERT_TRUE(play.Enter("two-wheels", "Main:animate"));
    EXPECT_THAT(play.game().Utility().messages.left.text, testing::HasSubstr(" Line"));
}

// The bet is read when the message is built, so a change of bet after the reveal shows in the message.
TEST(QIM159, TheWheelWinIsWordedWithTheBetInPlayAndTheShortestMultiplier) {
    Play play(PackConfig("family-QIM159"), "TABLET/VRX");
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    // Static, so that the captureless lambda below can read it while the loop changes it between
    // cases.
    static Money stageBet;
    game.Stage->GetBet = [](GameStage&) { return stageBet; };
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    struct Case {
        int bet, win;
        std::string_view multiplier;
    };
    // The multiplier is win over bet: 1000 / 250 gives "4" and 375 / 250 gives "1.5", with no
    // trailing zeros, while 1000 / 300 is cut at thirteen decimals. One game serves all the cases,
    // so a bet remembered from an earlier case would fail a later one.
    for (const Case& c : {Case{250, 1000, "4"}, {250, 375, "1.5"}, {300, 1000, "3.3333333333333"}, {500, 2500, "5"}}) {
        stageBet = c.bet;
        const host::Award award{.win = c.win, .type = 2};
        // This call must come before the variable is read, because it fills WHEEL_PAYOUT. The key
        // is the same for every amount.
        EXPECT_EQ(describe.Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin(award), "InGame.WinRevealAWheel");
        EXPECT_EQ(Variable(play, "WHEEL_PAYOUT"), Cat(BetText(game, c.bet), "x", c.multiplier)) << c.win;
    }
}

TEST(QIM159, InATournamentTheWheelWinIsWordedWithTheTournamentBet) {
    Play play(PackConfig("family-QIM159", std::string(Tournament)), "SMARTPHONE/VRX");
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    const Money tournamentBet = game.host.metaGame->GetTournamentBet();
    // A stage bet apart from the tournament's, which the message must not take.
    game.Stage->GetBet = [](GameStage&) { return Money(7); };
    // Five times the tournament bet, so "x5" comes out only if that bet is the divisor.
    const host::Award award{.win = tournamentBet * 5, .type = 2};
    game.MainUtility->DescribeAward->Ext<RevealAWheelDescribe>().DescribeRevealAWheelWin(award);
    EXPECT_EQ(Variable(play, "WHEEL_PAYOUT"), Cat(BetText(game, tournamentBet), "x5"));
}

TEST(QIM159, FreeGamesThatPaidNothingAreCompleteAndLeaveThePayoutAlone) {
    Play play(PackConfig("family-QIM159"), "TABLET/VRX");
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // The paying call goes first, to leave a known amount in the variable; the zero win below must
    // then change the key but not that amount.
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(host::Award{.win = 1200}), "InGame.FreeGamesPayout");
    const std::string paid = Variable(play, "FREEGAMES_PAYOUT");
    EXPECT_EQ(paid, BetText(game, 1200));
    EXPECT_EQ(describe.DescribeFreeGamesTotalWin(host::Award{.win = 0}), "InGame.FreeGamesComplete");
    EXPECT_EQ(Variable(play, "FREEGAMES_PAYOUT"), paid);
}

}  // namespace
}  // namespace rw::test
