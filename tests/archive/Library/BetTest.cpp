// The older money texts, and the opening bet that the game chooses itself.
#include <gmock/gmock.h>

#include "common/MetaGame.h"
#include "common/Root.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/common/Library/BetLevels.h"

namespace rw::test {
namespace {

// Checks the bet that the game picks from the player's credits, and the texts it makes of amounts.
// The constructor gives the game three bet levels and replaces the level-change handler with one
// that prints, so a reported change can be read from the printed lines. InitialBet then puts the
// host in a fixed starting state, runs the choice and returns level, option and reports together.
struct ArchiveBet : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    std::vector<int> levelChanges;

    ArchiveBet() {
        GiveBetLevels(game);
        game.MainUtility->OnBetLevelChange = [](StageUtility& self, std::optional<int> level) {
            self.game.Print("level {}", level.value_or(0));
        };
    }
    // The level and the option that the opening bet takes with these credits, and the level change it reports.
    std::tuple<int, int, std::vector<std::string>> InitialBet(Money credits) {
        testHost.credits = credits;
        // Starts from level 3, option 2, so a choice that changes nothing comes back as exactly
        // these two numbers.
        testHost.betLevel = 3;
        BetOptionOf(game) = 2;
        testHost.printed.clear();
        game.CALC_INIT_BET();
        return {testHost.betLevel, BetOptionOf(game), testHost.printed};
    }
};

// Level 1's bets are 500, 1000 and 2500; level 2's 200, 400 and 1000; level 3's 100, 200 and 500.
TEST_F(ArchiveBet, TheOpeningBetLeavesTheCreditsThirtySpins) {
    using Chosen = std::tuple<int, int, std::vector<std::string>>;
    // Thirty spins of 2500 cost 75000, so level 1's third bet just fits; in the next case 30 x
    // 1000 = 30000 just fits the second.
    EXPECT_EQ(InitialBet(75000), Chosen(1, 3, {"level 1"}));
    EXPECT_EQ(InitialBet(30000), Chosen(1, 2, {"level 1"}));
    EXPECT_EQ(InitialBet(600), Chosen(1, 1, {"level 1"})) << "the smallest bet of level 1, though it covers fewer spins";
    // The 2 is the option that InitialBet set beforehand, left as it was.
    EXPECT_EQ(InitialBet(0), Chosen(1, 2, {"level 1"})) << "without credits only the level is set";
}

TEST_F(ArchiveBet, AnOpeningBetBeyondTheCreditsGoesDownTheLevels) {
    using Chosen = std::tuple<int, int, std::vector<std::string>>;
    // Level 1 starts at 500, more than 450, so the choice drops to level 2, where 400 is covered
    // and 1000 is not. With 150 it drops to level 3 and its bet of 100.
    EXPECT_EQ(InitialBet(450), Chosen(2, 2, {"level 2"}));
    EXPECT_EQ(InitialBet(150), Chosen(3, 1, {"level 3"}));
    EXPECT_EQ(InitialBet(50), Chosen(3, 1, {"level 3"})) << "with no bet covered, the smallest of all";
}

// The opening bet reports its level as any change does: only the very first report of all is no change.
TEST_F(ArchiveBet, TheOpeningBetIsALevelChangeOnceTheHostHasReportedOne) {
    // Puts the game's own handler back in place of the printing one, since the flag checked here
    // is that handler's work.
    game.MainUtility->OnBetLevelChange = root::OnBetLevelChange;
    InitialBet(75000);
    EXPECT_FALSE(game.MainUtility->BetLevelChanged) << "the first report of all";
    // Same credits, same bet: InitialBet first goes back to level 3, so the move to level 1 is
    // reported again.
    InitialBet(75000);
    EXPECT_TRUE(game.MainUtility->BetLevelChanged) << "after the first report the opening bet opens the payline screen";
}

TEST_F(ArchiveBet, ATournamentKeepsItsBet) {
    game.MetaGame = game.Make<MetaGame>();
    game.MetaGame->Tournament.IsEnabled = true;
    // These credits would otherwise give level 1, option 3; the starting level and option come
    // back and no change is reported.
    EXPECT_EQ(InitialBet(75000), std::tuple(3, 2, std::vector<std::string>{}));
}

TEST_F(ArchiveBet, MoneyTextsAsTheOlderGenerationWritesThem) {
    // Money and short texts take cents: 56789012 is 567,890.12 and shortens to 567K, cut and not
    // rounded. Multipliers are taken as they are and rounded, so 999990 becomes x1000K. The texts
    // are made while this array is built, before the toggle below.
    const std::pair<std::string, std::string> cases[] = {
        {game.MONETARY_FORMAT(99999, false), "999.99"},
        {game.MONETARY_FORMAT(100000, false), "1,000"},
        {game.MONETARY_FORMAT(-250, false), "-2.50"},
        {game.MONETARY_FORMAT("56789", false), "567.89"},
        {game.MONETARY_FORMAT("abc12", false), "abc"},
        {game.SHORTNUM_FORMAT(999999), "9,999"},
        {game.SHORTNUM_FORMAT(56789012), "567K"},
        {game.SHORTNUM_FORMAT(987654321098), "9,876M"},
        {game.MULTIPLIER_FORMAT(1050000), "x1.05M"},
        {game.MULTIPLIER_FORMAT(1500000), "x1.50M"},
        {game.MULTIPLIER_FORMAT(999990), "x1000K"},
        {game.MULTIPLIER_FORMAT(5000), "x5,000"},
        {game.SOCIAL_CONCISE_FORMAT(-56789, 4, true, true, false), "-567"},
        {game.SOCIAL_CONCISE_FORMAT(5678901, 4, true, true, false), "56K"},
        {game.SOCIAL_CONCISE_FORMAT(567890, 0, false, true, false), "5678.90"},
        // Units and cents of one rounded count.
        {game.SOCIAL_CONCISE_FORMAT(99999.6, 0, false, true, false), "1000.00"},
        {game.SOCIAL_CONCISE_FORMAT(-99999.6, 0, false, true, false), "-1000.00"},
        {game.SOCIAL_CONCISE_FORMAT(99999.6, 4, true, true, false), "1,000"},
        {game.PUT_COMMAS(5678901, ".", false), "5.678.901"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    // After the toggle an amount is no longer divided by 100: 5678901 reads 5678K, where as cents
    // it would be 56,789.01.
    game.TOGGLE_MONETARY_FORMAT();
    EXPECT_EQ(game.MONETARY_FORMAT(5678901, false), "5678K");
    EXPECT_EQ(game.SHORTNUM_FORMAT(2000000000), "2000M");
    EXPECT_FALSE(game.GL_CREDITS_FORMAT) << "no compact credits format";
}

}  // namespace
}  // namespace rw::test
