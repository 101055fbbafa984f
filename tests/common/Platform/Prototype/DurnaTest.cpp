/*
 * Checks what a DURNA cabinet shows: the message lines, the meter panel, the free-spin counter,
 * the top glass and the attract movie. The fixture boots the game and then fills in the layout,
 * because the layout belongs to the loaded game. Tests change the stage, the meters or the clock,
 * call one update or draw method, and read either the three message texts or the host's drawing
 * log. Several results depend on earlier calls, so the order of calls within a test is part of
 * what it checks.
 */
#include "common/SystemText.h"
#include "tests/common/Platform/Prototype/Cabinet.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

struct DurnaTest : CabinetTest {
    DurnaTest() {
        Game& game = Boot("DURNA");
        // Every position is 1, which is why the meter amounts are later expected in the log at "1
        // 1".
        for (const char* meter : {"BET", "WIN", "CREDIT"}) {
            const std::string at = Cat("INTERFACE.METER.", meter, ".");
            for (const char* key : {"FONTX", "FONTY", "SCALEX", "SCALEY", "MONEY.X", "MONEY.Y", "MONEY.SCALEX", "MONEY.SCALEY"})
                game.LYT.Set(Cat(at, key), 1);
        }
        for (const char* key : {"PELVANE.X", "PELVANE.Y", "BONUSSPINMETER.TOTALWIN.X", "BONUSSPINMETER.TOTALWIN.Y",
                                "BONUSSPINMETER.LABEL.X", "BONUSSPINMETER.LABEL.Y", "BONUSSPINMETER.FONT.X", "BONUSSPINMETER.FONT.Y"})
            game.LYT.Set(Cat("INTERFACE.", key), 10);
        for (const char* key : {"KELPAD.X", "KELPAD.Y", "KELPAD.SCALEX", "KELPAD.SCALEY", "BET_LEVEL.X", "BET_LEVEL.Y"})
            game.LYT.Set(Cat("INTERFACE.", key), 1);
        for (const char* layer : {"Kelpad", "BetLevel", "Celebration"}) game.LYT.Set(Cat("LAYERS.", layer), 50);
    }
    SystemTextUpdate& Update() { return *game().SystemText->Update; }
    std::vector<std::string> Texts() { return {Lines().left.text, Lines().center.text, Lines().right.text}; }
};

TEST_F(DurnaTest, TheGameOverCycleSwitchesOnlyWhenAGameEndsAndKeepsAFreshlySwitchedCentre) {
    Update().NewBet();
    EXPECT_THAT(Texts(), ElementsAre("", "Good Luck!", ""));
    // More than 3 s after the last switch: the cycle flips, but the centre keeps what it had.
    Wait(3.5);
    Update().GameOver();
    EXPECT_THAT(Texts(), ElementsAre("", "Good Luck!", "Game Pays 0"));
    // Between 0.2 s and 3 s after it, the cycle's text: the invitation now, ten credits a line of the three.
    Wait(1);
    Update().GameOver();
    EXPECT_EQ(Lines().center.text, "Play up to 30 credits");
    // One second plus 2.5 makes 3.5 s since the last switch, past the 3 s limit, so the next
    // GameOver flips the cycle again. The call 1 s later then shows the other text.
    Wait(2.5);
    Update().GameOver();
    Wait(1);
    Update().GameOver();
    EXPECT_EQ(Lines().center.text, "Game Over");
}

TEST_F(DurnaTest, TheBonusTextsSayWhatItPaid) {
    EnterBonus();
    Update().ShowTotalWin(Money(1500));
    EXPECT_EQ(Lines().right.text, "GAME PAYS 1500");
    game().Stage = game().MainStage;
    Update().ReturnFromBonus();
    EXPECT_THAT(Texts(), ElementsAre("FREE GAMES COMPLETE", "", "GAME OVER"));
    // The first return had an empty win meter and left the centre blank. 250,000 is above 99,999,
    // so it is written in whole units: 250,000 / 100 = 2,500.
    game().BonusUtility->winMeter = 250'000;
    Update().ReturnFromBonus();
    EXPECT_EQ(Lines().center.text, "FREE GAME PAYS 2,500");
    EXPECT_EQ(game().SystemText->BetMessage(), "");
}

TEST_F(DurnaTest, AmountsShowAsWholeCreditsUpTo99999AndAsWholeUnitsAbove) {
    Game& game = this->game();
    EXPECT_EQ(game.MONETARY_FORMAT(Money(2500), false), "2500");
    EXPECT_EQ(game.MONETARY_FORMAT(Money(99'999), false), "99999");
    EXPECT_EQ(game.MONETARY_FORMAT(Money(100'000), false), "1,000");
    // The panel writes the same 2500 twice, as credits and as money, so both lines must be in the
    // log.
    Ui().Credits = 2500;
    Ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.lines, Contains("Main.DrawString Meter \"2500\" 1 1"));
    EXPECT_THAT(testHost.log.lines, Contains("Main.DrawString Meter \"$25.00\" 1 1"));
}

TEST_F(DurnaTest, TheFreeGamesLeftShowTheirOwnLabelAndTheLastShowsNoNumber) {
    EnterBonus();
    game().BonusUtility->totalFreeSpinsMeter = 10;
    // Of 10 free spins, 8 played leave two and the plural label, 9 leave one and the singular, and
    // 10 leave none, where the label stands without a number.
    for (const auto& [played, label, number] : {std::tuple{8, "FGsRemaining", true}, {9, "FGRemaining", true}, {10, "LastFG", false}}) {
        testHost.spinsPlayed = played;
        testHost.log.clear();
        Ui().DrawFSCounter();
        // The space after the label keeps a longer sprite name from matching, and ElementsAre
        // allows no second sprite.
        EXPECT_THAT(testHost.log.Starting("Bonus.DrawSprite"), ElementsAre(testing::StartsWith(Cat("Bonus.DrawSprite ", label, " "))));
        EXPECT_EQ(testHost.log.Starting("Bonus.DrawString FGMeter").size(), number ? 1u : 0u) << played;
    }
}

TEST_F(DurnaTest, TheGlassSettlesItsArtOnTheStageOfItsFirstFrame) {
    // The movie is given to the bonus stage alone, so the two stages would choose differently if
    // the choice were made afresh on each frame.
    testHost.bonus.movies.insert("BackgroundTop");
    EnterBonus();
    Ui().DrawGlass();
    game().Stage = game().MainStage;
    testHost.log.clear();
    Ui().DrawGlass();
    // The main stage has no such movie, but the bonus decided: the movie's road, with the logo in both stages. The movie that
    // the stage lacks counts as done, so the road rewinds it and draws nothing.
    EXPECT_THAT(testHost.log.lines, ElementsAre("Main.RewindMovie BackgroundTop", testing::StartsWith("Main.DrawSprite Logo")));
}

TEST_F(DurnaTest, TheAttractMoviePlaysOncePerPressAndNeverWhileCoinsAreIn) {
    testHost.main.movies.insert("IdleFeature");
    Ui().playIdleAnimation = true;
    // Coins suppress the movie but leave the request standing: it is not set again before the
    // frames below, which do play it.
    game().MainUtility->coinIsIn = true;
    game().Platform->UI->DrawCustomizedUI();
    EXPECT_THAT(testHost.log.lines, Not(Contains("Main.DrawMovie IdleFeature")));
    game().MainUtility->coinIsIn = false;
    for (int frame = 1; frame <= 5; ++frame) game().Platform->UI->DrawCustomizedUI();
    // Five frames draw the movie three times: once it has run out the flag falls, and the
    // remaining frames draw nothing of it.
    EXPECT_EQ(testHost.log.Starting("Main.DrawMovie IdleFeature").size(), 3u);
    EXPECT_EQ(Ui().playIdleAnimation, false);
}

}  // namespace
}  // namespace rw::test
