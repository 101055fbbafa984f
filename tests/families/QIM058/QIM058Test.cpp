/*
 * Checks a family whose five reels hold three, four, five, four and three rows: where its cells
 * lie, how its free spins are counted and capped at 240, which pop-up a retrigger shows and how
 * scatter wins are worded. One struct boots the game on a chosen platform. It serves as the base
 * of the fixture and also as a local object, for tests that need a phone or a new game for each
 * case. Tests of a state set the host's results, the stage and the current state by hand, run the
 * clock briefly and read the log or the meter.
 */
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Serves as the attribute key at boot and as an award's type in the tests; the two must be the
// same index for an award to count as a scatter's.
constexpr int ScatterSymbol = 5;

struct QIM058 : LayerGame {
    // The base and its testHost are constructed first, so BootOn can already use them while it
    // binds the reference.
    explicit QIM058(std::string platform = "PROTOTYPE") : game(BootOn(std::move(platform))) {}
    Game& game;

    Game& BootOn(std::string platform) {
        // The comma ties both assignments to the one condition, so the default platform leaves the
        // test host as it was.
        if (platform != "PROTOTYPE") testHost.platform = platform, testHost.subDirectory = "Mobile";
        // Several values come back in the tests: 50.5 makes flooring visible, the divider height
        // of 9 must not enter the row step, and a bezel half as large as the background gives the
        // phone a scale of 0.5.
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "136"},
                           {"REELS_TOP_LEFT/X", "100"},
                           {"REELS_TOP_LEFT/Y", "50.5"},
                           {"DIVIDER/WIDTH", "4"},
                           {"DIVIDER/HEIGHT", "9"},
                           {"GAME_BG/WIDTH", "1440"},
                           {"GAME_BG/HEIGHT", "900"},
                           {"GAME_BG/Y", "-20"},
                           {"GAME_BEZEL/WIDTH", "720"},
                           {"GAME_BEZEL/HEIGHT", "450"},
                           {"SRCRECT_ASSET_SIZE/WIDTH", "1440"},
                           {"SRCRECT_ASSET_SIZE/HEIGHT", "900"}});
        Tree presentation = Tree::Table("PRESENTATION");
        presentation.Set("RETRIGGER_POPUP_DURATION", Tree("2"));
        testHost.tags["PRESENTATION"] = presentation;
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {ScatterSymbol, "Scatter"}};
        testHost.slot.movies = {"B1", "TransitionIntro", "SummaryScreen"};
        testHost.slot.fonts = {"FreeGamesAwarded", "FreeSpin", "InitialCombination", "TotalFreeSpins"};
        testHost.slot.movieFrames = 30;
        return Boot({{"families/QIM058"}}, "34543_SETTINGS");
    }
};

struct QIM058Test : testing::Test, QIM058 {};

TEST_F(QIM058Test, TheShorterReelsAreCentredOnTheMiddleReelOfTheFiveReelTemplate) {
    Settings& settings = *game.Settings2;
    settings.CalculateSettings({3, 4, 5, 4, 3}, "Main");
    EXPECT_EQ(settings.Cell(3, 1).y, 50) << "from the floored strip start";
    // Three rows against five leave two free, half of them above: (5 - 3) / 2 * 136 = 136. Reel 2
    // with its four rows gets half a row, 68, so its second row starts at 50 + 68 + 136 = 254.
    EXPECT_EQ(settings.Cell(1, 1).y, 50 + 136);
    EXPECT_EQ(settings.Cell(2, 2).y, 50 + 68 + 136);
    // One step is the width of 224 and the divider of 4.
    EXPECT_EQ(settings.Cell(5, 3).x, 100 + 4 * 228);
    EXPECT_EQ(settings.Cell(3, 5).height, 136) << "the last cell of a reel";
    EXPECT_EQ(settings.Cell(3, 1).height, 136) << "the rows touch";
    EXPECT_EQ(std::pair(settings.verticalSymbolScale, settings.verticalAnimationScale), std::pair(1.0, 1.0));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{0, -20}));
    EXPECT_EQ(settings.messageArea->right.x, 1287) << "the template's panel, moved";
    EXPECT_EQ(settings.FeatureIndicators, -1);
}

TEST_F(QIM058Test, TheStripStartAndTheRowStepAreFlooredApart) {
    Settings& settings = *game.Settings2;
    // A half in both the start and the height tells the ways of rounding apart: 50 + 2 * 136 =
    // 322, while the floor of 50.5 + 273 would be 323.
    settings.symbolHeight = 136.5;
    settings.CalculateSettings({3, 4, 5, 4, 3}, "Main");
    EXPECT_EQ(settings.Cell(3, 3).y, 50 + 2 * 136) << "each step loses its half, where the floor of the sum would keep one";
    EXPECT_EQ(settings.Cell(1, 1).y, 50 + 136.5) << "the centring is not floored";
}

TEST(QIM058Phone, ThePhonesBackgroundFitsItsBezel) {
    QIM058 phone("SMARTPHONE");
    EXPECT_EQ(phone.game.Settings2->scale->For("Bonus"), (Point{0.5, 0.5}));
}

// The meter is the total before the retrigger; only a sum of exactly 240 is near the cap, and a sum that passes it is judged
// by the spins alone.
TEST(QIM058Retrigger, ThePopUpIsJudgedByWhetherTheSpinsMakeTheCapExactly) {
    // The meter is written first here, while RetriggerBranchFor takes the added spins first.
    struct Case {
        int meter, added, branch;
    };
    // Eight added spins give branch 1 and sixteen give branch 2, unless the sum is exactly 240. So
    // 236 + 4 gives 3, though four spins give 4 elsewhere, and 232 + 16 = 248 goes back to 2.
    // Nothing added gives 4 even where the meter already stands at 240.
    for (const Case& c : {Case{0, 8, 1},
                          {0, 16, 2},
                          {232, 8, 3},
                          {224, 16, 3},
                          {236, 4, 3},
                          {232, 16, 2},
                          {240, 8, 1},
                          {240, 0, 4},
                          {100, 4, 4},
                          {100, -8, 4}})
        EXPECT_EQ(RetriggerBranchFor(c.added, c.meter), c.branch) << c.meter << " + " << c.added;
}

// The transition takes the retrigger's spins as it starts and shows the pop-up of its branch at the transition offset.
TEST(QIM058Retrigger, ThePopUpShowsTheRetriggersSpins) {
    struct Case {
        int meter, added;
        std::vector<std::string> drawn;
    };
    // 224 + 16 meets the cap. 232 + 16 passes it and shows the ordinary pop-up, with 16 as 2 * 8,
    // hence "X2". No spins at 240 show the pop-up of the maximum.
    for (const Case& c : {Case{224, 16, {"Slot.DrawSprite RetriggerNearMax 0 -80", "Slot.DrawString Popup3And4LimitNumbers \"16\""}},
                          {232,
                           16,
                           {"Slot.DrawSprite Retrigger1 0 -80", "Slot.DrawString Retrigger1_Initial_Combo \"X2\"",
                            "Slot.DrawString Retrigger1_Total_Spins \"16\""}},
                          {240, 0, {"Slot.DrawSprite RetriggerMax 0 -80"}}}) {
        // A new game for each case keeps earlier pop-ups out of the log, where Contains would find
        // their lines too.
        QIM058 fresh;
        Game& game = fresh.game;
        fresh.testHost.slot.sprites = {"RetriggerNearMax", "Retrigger1", "RetriggerMax"};
        fresh.testHost.slot.fonts = {"Popup3And4LimitNumbers", "Retrigger1_Initial_Combo", "Retrigger1_Total_Spins"};
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = c.added});
        game.Stage = game.BonusStage;
        // Set before the state runs, as the branch is chosen from the total before the retrigger.
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
        fresh.RunUntil(0.5);
        for (const std::string& line : c.drawn)
            EXPECT_THAT(fresh.testHost.log.lines, testing::Contains(testing::StartsWith(line))) << c.meter << " + " << c.added;
    }
}

TEST(QIM058Intro, AnAwardOfSeveralUnitsShowsTheSummary) {
    struct Case {
        int spins;
        std::vector<std::string> drawn;
    };
    // Eight spins are one unit and play the plain intro; sixteen are two units and are shown as 8,
    // X2 and 16.
    for (const Case& c : {Case{8, {"Slot.DrawMovie TransitionIntro", "Slot.DrawString FreeGamesAwarded \"8\""}},
                          {16,
                           {"Slot.DrawMovie SummaryScreen", "Slot.DrawString FreeSpin \"8\"", "Slot.DrawString InitialCombination \"X2\"",
                            "Slot.DrawString TotalFreeSpins \"16\""}}}) {
        QIM058 fresh;
        fresh.game.LYT.Set("PRESENTATION.TRANSITION.INTRO_FONT_FADEOUT", Tree("5"));
        fresh.StartIntro(c.spins);
        fresh.RunUntil(0.5);
        for (const std::string& line : c.drawn)
            EXPECT_THAT(fresh.testHost.log.lines, testing::Contains(testing::StartsWith(line))) << c.spins;
    }
}

TEST_F(QIM058Test, TheMeterJumpsToTheHostsTotalAndShowsNoMoreThanTheCap) {
    // Eight over the cap, so that the host's total and the shown one differ.
    testHost.totalSpins = 248;
    game.GameResults["Bonus"].acts.push_back({});
    game.Stage = game.BonusStage;
    game.CurrentBonusState = game.BonusStates.freeSpinMeterRollup;
    RunUntil(0.1);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 240);
    // A meter that counted up to its total would play the increment sound on the way.
    EXPECT_TRUE(testHost.log.Starting("Bonus.PlaySound FSIncrement").empty());
}

// The family's meter is a body alone: after a retrigger it goes back to the win cycle even where the act has no award to
// show, where the framework's would go to the idle.
TEST_F(QIM058Test, AfterARetriggerTheMeterGoesBackToTheWinCycle) {
    testHost.totalSpins = 24;
    game.GameResults["Bonus"].acts.push_back({});
    game.Stage = game.BonusStage;
    // Marks the meter as entered from a retrigger; the state has to clear it again, as checked
    // below.
    game.BonusUtility->justRetriggered = true;
    game.CurrentBonusState = game.BonusStates.freeSpinMeterRollup;
    RunUntil(0.1);
    EXPECT_EQ(game.CurrentBonusState->Name, "winCycle");
    EXPECT_FALSE(game.BonusUtility->justRetriggered);
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 24);
}

TEST_F(QIM058Test, AScatterSymbolsLineWinReadsAsAScatterPay) {
    host::Award award;
    award.type = ScatterSymbol;
    award.win = 500;
    // The award has a payline like any line win, so the wording turns on its type: type 4 on the
    // same payline is not read as a scatter pay.
    award.paylines = {2};
    game.GameResults["Main"].acts = {host::Act{.win = 500, .awards = {award}}};
    EXPECT_THAT((*game.MainUtility->DescribeAward)(award, 1), testing::StartsWith("SCATTER PAYS"));
    award.type = 4;
    EXPECT_THAT((*game.MainUtility->DescribeAward)(award, 1), testing::Not(testing::StartsWith("SCATTER PAYS")));
}

TEST_F(QIM058Test, EachReelLandsWithItsOwnSmartSound) {
    // The reel's number ends the sound's name, so reel 4 gives BonusStop4.
    EXPECT_EQ(game.StandardSpinner->As<StandardSpinner>().GetSmartSound(4, std::nullopt), "BonusStop4");
}

TEST(QIM058Phone, AnActLedByAScatterAwardNamesAScatterPay) {
    QIM058 phone("SMARTPHONE");
    Game& game = phone.game;
    host::Award scatter;
    scatter.type = ScatterSymbol;
    scatter.win = 100;
    scatter.paylines = {1};
    game.GameResults["Main"].acts = {host::Act{.win = 100, .awards = {scatter}}};
    game.SystemText->Update->ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinScatterNoPayout");
}

}  // namespace
}  // namespace rw::test
