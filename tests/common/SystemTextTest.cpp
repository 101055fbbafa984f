/*
 * Pins down the wording, colour and area of the status text: each test calls the message helpers
 * directly and reads the result back through Lines(). Amounts are in cents, so the host's default
 * bet of 100 reads as 1.00, and the three lines that several texts mention are the host's default
 * count. Each test has its own fixture and game, so no text carries over to the next.
 */
#include "common/Game.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/SystemText.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

struct SystemTextTest : PresentationTest {
    SystemText& text = *game.SystemText;
    SystemTextUpdate& update = *game.SystemText->Update;
};

TEST_F(SystemTextTest, TheBetTextCountsLinesOrWays) {
    struct Case {
        int lines;
        std::string flags;
        std::string expected;
    };
    for (const Case& c : {Case{1, "", "Playing 1 line for 1.00"}, Case{20, "", "Playing 20 lines for 1.00"},
                          Case{243, "Scatter,Ways", "Playing 243 ways for 1.00"}}) {
        testHost.mathFlags["Main"] = c.flags;
        // Captures n by value, because the body stays installed in the stage after this pass of
        // the loop.
        game.MainStage->GetActivePaylines = Body<GameStage, int()>::Capturing([n = c.lines](GameStage&) { return n; });
        EXPECT_EQ(text.BetMessage(), c.expected);
    }
}

TEST_F(SystemTextTest, NewBetWishesLuckInTheMainStageAndCountsFreeGamesInTheBonus) {
    text.SetMessage("old", SystemText::Right);
    update.NewBet();
    EXPECT_EQ(Lines().left.text, "Playing 3 lines for 1.00. Good Luck!");
    EXPECT_EQ(Lines().right.text, "");

    EnterBonus();
    game.BonusUtility->totalFreeSpinsMeter = 8;
    // The total comes from the meter's 8, not from the host's totalSpins, whose default is 10.
    update.NewBet();
    EXPECT_EQ(Lines().left.text, "Free Game 1 of 8");
    EXPECT_EQ(game.MainUtility->messages.left.text, "Playing 3 lines for 1.00. Good Luck!") << "each stage keeps its own lines";
}

TEST_F(SystemTextTest, ShowLinesCountsOnlyActivePaylines) {
    List<Award>& awards = game.CurrentAct().awards;
    awards.push_back({});
    // With three lines active, only 1, 2 and 3 of these count; 0 and 4 do not. Later {2, 7} leaves
    // one, which takes the singular, and {0, 9} leaves none, which gives an empty text and not "0
    // Lines!".
    awards.back().paylines = {0, 1, 2, 3, 4};
    update.ShowLines();
    EXPECT_EQ(Lines().left.text, "3 Lines!");
    awards.back().paylines = {2, 7};
    update.ShowLines();
    EXPECT_EQ(Lines().left.text, "1 Line!");
    awards.back().paylines = {0, 9};
    update.ShowLines();
    EXPECT_EQ(Lines().left.text, "");
}

TEST_F(SystemTextTest, AnnouncementsAreRedAndGameOverKeepsWhatTheWinCycleShows) {
    text.SetMessage("LINE 1 PAYS 50", SystemText::Left);
    text.SetMessage("centre", SystemText::Center);
    update.GameOverWinCycle();
    EXPECT_EQ(Lines().left.text, "LINE 1 PAYS 50");
    EXPECT_EQ(Lines().center.text, "centre");
    EXPECT_EQ(Lines().right.text, "Game Over");

    update.FGAwarded();
    EXPECT_EQ(Lines().left.text, "FREE GAMES AWARDED!");
    EXPECT_EQ(Lines().left.color, (Color{1, 1, 0, 0}));
    update.ClearAll();
    EXPECT_EQ(Lines().left.text, "");
    EXPECT_FALSE(Lines().left.color);
}

TEST_F(SystemTextTest, TotalWinsAndTheReturnFromTheBonus) {
    // Thirty digits do not fit in 64 bits, so this fails if the amount passes through a machine
    // integer. The last two digits, 90, are cents, which the expected text leaves out, while the
    // 2500 below keeps its .00.
    update.ShowTotalWin(Money::Parse("123456789012345678901234567890"));
    EXPECT_EQ(Lines().right.text, "GAME PAYS 1,234,567,890,123,456,789,012,345,678");

    text.SetMessage("centre", SystemText::Center);
    update.ReturnFromBonus();
    EXPECT_EQ(Lines().right.text, "FREE GAMES COMPLETE");
    EXPECT_EQ(Lines().center.text, "");

    text.SetMessage("centre", SystemText::Center);
    game.BonusUtility->winMeter = 2500;
    update.ReturnFromBonus();
    EXPECT_EQ(Lines().right.text, "GAME PAYS 25.00");
    EXPECT_EQ(Lines().center.text, "centre");

    EnterBonus();
    update.ShowTotalWin(40);
    EXPECT_EQ(Lines().right.text, "BONUS WIN PAYS 0.40");
}

TEST_F(SystemTextTest, ShowWinWritesTheAwardsDescriptionInItsColour) {
    game.MainUtility->DescribeAward = game.Make<DescribeAward>();
    game.MainUtility->DescribeAward->exec = [](DescribeAward&, const Award& award, int line) {
        return Cat("LINE ", line, " PAYS ", award.win.ToText());
    };
    Award award;
    award.win = 75;
    update.ShowWin(award, 2, Color{1, 0, 1, 0});
    EXPECT_EQ(Lines().left.text, "LINE 2 PAYS 75");
    EXPECT_EQ(Lines().left.color, (Color{1, 0, 1, 0}));
}

TEST_F(SystemTextTest, AnUnknownAreaIsAnError) {
    EXPECT_THROW(text.SetMessage("x", "top"), Error);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(SystemTextTest, OlderModulesKeepTheCommonSetterAndBetText) {
    // With this setter emptied, the text can reach the centre only if MainUtility's SetMessage
    // writes it without going through here.
    text.SetMessage = [](SystemText&, std::string_view, std::string_view, const Tint&) {};
    game.MainUtility->SetMessage("old style", SystemText::Center);
    EXPECT_EQ(Lines().center.text, "old style");
    EXPECT_EQ(game.MainUtility->formBetMessage(), "Playing 3 lines for 1.00");
}

}  // namespace
}  // namespace rw::test
