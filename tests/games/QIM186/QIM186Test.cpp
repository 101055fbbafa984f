/*
 * Checks how the QIM186 game layer changes the common slot code beneath it, by booting a game on a
 * scripted host and comparing what it logs, draws and decides. A test first gives the host its
 * scene, symbol attributes and platform, then boots, and after that sets the layout keys, acts and
 * visible symbols its case needs. It then calls a member directly or steps frames through the
 * state machine. Sounds, sprites and movies are read back from the host's log, so a log is cleared
 * just before the step under test. Several tests plant contrary members or layout values first, to
 * prove that the game's own choice wins.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/TumbleReel.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "games/QIM186/QIM186.h"
#include "tests/common/BannerRotation.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Kept apart from testing::Test so that a plain TEST can build a new game for each case inside a
// loop, while the fixtures below inherit from both.
struct QIM186 : LayerGame {
    // The scene and platform are set before Boot is called. Layers passed in below are booted
    // beneath the game, which lets a test put a competing layer there.
    Game& BootOn(std::string_view platform = "PROTOTYPE", std::vector<Layer> below = {}) {
        testHost.platform = std::string(platform);
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        // The main and bonus numbers differ on purpose, so a value taken from the wrong stage
        // shows up in the settings test. Source, drawn and animation sizes differ in the bonus
        // stage for the same reason.
        testHost.SetScene({{"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "224"},
                           {"SYMBOL/SRCWIDTH", "256"},
                           {"SYMBOL/SRCHEIGHT", "256"},
                           {"SYMBOL/SRCANIMWIDTH", "224"},
                           {"SYMBOL/SRCANIMHEIGHT", "224"},
                           {"BONUS_SYMBOL/WIDTH", "200"},
                           {"BONUS_SYMBOL/HEIGHT", "180"},
                           {"BONUS_SYMBOL/SRCWIDTH", "250"},
                           {"BONUS_SYMBOL/SRCHEIGHT", "240"},
                           {"BONUS_SYMBOL/SRCANIMWIDTH", "160"},
                           {"BONUS_SYMBOL/SRCANIMHEIGHT", "150"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"BONUS_REELS_TOP_LEFT/X", "220"},
                           {"BONUS_REELS_TOP_LEFT/Y", "130"},
                           {"DIVIDER/WIDTH", "6"},
                           {"DIVIDER/HEIGHT", "9"},
                           {"GAME_FEATURE.FLY_UP/ENDX", "700"},
                           {"GAME_FEATURE.FLY_UP/ENDY", "900"},
                           {"GAME_FEATURE.PROGRESSIVE.LEVEL5/EASTERX", "40"}});
        // Order matters here: the caller's layers come first, then the super symbols, and the game
        // goes last so that it sits on top of them all.
        below.push_back(
            {"features/SUPERSYMBOLS", {"Library/SuperSymbols", "MainUtility/MainDrawAboveSymbols", "BonusUtility/BonusDrawAboveSymbols"}});
        below.push_back({"games/QIM186"});
        Game& game = Boot(std::move(below), "16X10_3X5_SETTINGS", "16X10_3X5_SETTINGS_BONUS");
        // The layers that the game's layout gives.
        game.LYT.Set("LAYERS.JackpotMeter", 30);
        game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 40);
        return game;
    }
};

// Symbols 2 and 3 show what they pay, 4 is a jackpot symbol.
constexpr int Value = 2, OtherValue = 3, Jackpot = 4, Plain = 5;

// The game member is built while the fixture is constructed. The QIM186 base comes before it, so
// testHost already exists when BootWithAttributes fills it in.
struct QIM186Test : testing::Test, QIM186 {
    Game& game = BootWithAttributes();

    Game& BootWithAttributes() {
        testHost.attributes = {{Value, "WYSIWYG"}, {OtherValue, "WYSIWYG"}, {Jackpot, "Jackpot"}};
        return BootOn();
    }

    // Replaces the main stage's results with a single act and makes it current. Acts and awards
    // count from 1, so the first award is read back as awards[1]. References to awards of an
    // earlier act must not be kept across this call.
    void Act(List<host::Award> awards, std::optional<std::string> next = std::nullopt) {
        game.GameResults["Main"].acts = {host::Act{.awards = std::move(awards), .nextStageKey = std::move(next)}};
        game.MainUtility->CurrentAct = 1;
    }
};

// The win is in cents, so 500 reads as 5.00. Cells count reels and segments from 0, while the
// symbol and animation grids count from 1: the cell {3, 2} is AnimateMatrix[4][3]. An award with
// no paylines stands for a scatter pay.
host::Award AwardOf(int symbol, int cents, List<host::Cell> cells, List<int> paylines = {}) {
    return {.win = Money(cents), .type = symbol, .paylines = std::move(paylines), .involved = std::move(cells)};
}

TEST_F(QIM186Test, EachStagePlacesItsCellsByItsOwnSymbolSizeAndCornerWithNoDividerRows) {
    // Copied by value, because publishing the bonus settings next changes what game.Settings2
    // gives.
    const Settings main = *game.Settings2;
    PublishSettings(game, "Bonus");
    const Settings bonus = *game.Settings2;
    // Reel 2 starts one symbol and one divider to the right of the corner: 160 + 224 + 6 = 390.
    // Row 3 is two symbols down with the divider height of 9 left out: 85 + 448 = 533.
    EXPECT_EQ(main.Cell(2, 3).x, 160 + 224 + 6);
    EXPECT_EQ(main.Cell(2, 3).y, 85 + 2 * 224) << "rows follow one another with no gap";
    EXPECT_EQ(main.dividerY[2], main.Cell(1, 2).y);
    EXPECT_EQ(bonus.Cell(2, 3).x, 220 + 200 + 6);
    EXPECT_EQ(bonus.Cell(2, 3).y, 130 + 2 * 180);
    // Scale is drawn size over source size: 200 / 250 = 0.8 across for symbols, and 180 / 150 =
    // 1.2 down for animations. The main stage's animations are 224 wide both ways, which gives 1.
    EXPECT_EQ(bonus.horizontalSymbolScale, 200.0 / 250);
    EXPECT_EQ(bonus.verticalAnimationScale, 180.0 / 150);
    EXPECT_EQ(main.horizontalAnimationScale, 1);
    // The scene asks for an ENDY of 900, so 132 shows that this number is not passed through as it
    // stands. The x of area 5, by contrast, is the scene's LEVEL5 value of 40.
    EXPECT_EQ(main.Keys.Number("flyUpEnd.y"), 132);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[5].Number("x"), 40);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[5].Number("width"), 912);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[4].Number("height"), 112);
    EXPECT_EQ(main.Keys.Items("EasterEggAreas")[5].Number("height"), 160);
    EXPECT_EQ(main.Keys.Number("bannerFont.z"), 5);
}

// What the merge makes of an award list: "<symbol> <win> <cells>" per award, in order.
TEST_F(QIM186Test, ValueAndJackpotAwardsEachMergeIntoTheirGroupsFirstAwardAfterTheOthers) {
    struct Case {
        std::string name;
        List<host::Award> awards;
        std::vector<std::string> merged;
    };
    // Writes each cell as its reel digit, its segment digit and a space, so every award with cells
    // ends in a space. The expected strings need that trailing space too.
    const auto text = [](const List<host::Award>& awards) {
        std::vector<std::string> lines;
        for (const host::Award& award : awards) {
            std::string cells;
            for (const host::Cell& cell : award.involved) cells += Cat(cell.reel, cell.segment, " ");
            lines.push_back(Cat(*award.type, " ", award.win.ToText(), " ", cells));
        }
        return lines;
    };
    // In the first case 500 and 250 cents join into 7.50 under symbol 2, the first of the value
    // group, and cell 21 is appended to its cells. The payline award moves to the front. Symbol 1
    // with a win of 0 belongs to neither group and keeps its place.
    for (const Case& c : std::vector<Case>{
             {"two value awards and a payline award",
              {AwardOf(Value, 500, {{0, 0}, {1, 0}}), AwardOf(OtherValue, 250, {{2, 1}}), AwardOf(Plain, 100, {{0, 2}}, {3})},
              {"5 100 02 ", "2 750 00 10 21 "}},
             {"no grouped awards", {AwardOf(Plain, 100, {{0, 2}}, {3}), AwardOf(1, 0, {{4, 1}})}, {"5 100 02 ", "1 0 41 "}},
             {"jackpots after values",
              {AwardOf(Jackpot, 1000, {{0, 1}}), AwardOf(Value, 50, {{1, 1}}), AwardOf(Jackpot, 2000, {{2, 1}})},
              {"2 50 11 ", "4 3000 01 21 "}},
         }) {
        // ModifyAwardList edits the list in place, so it works on a copy and the case keeps its
        // input.
        List<host::Award> awards = c.awards;
        game.MainStates.spin->ModifyAwardList(awards);
        EXPECT_EQ(text(awards), c.merged) << c.name;
    }
}

// The parse marks every winning cell and goes straight to the win cycle, a trigger too; a jackpot without cells is none.
TEST_F(QIM186Test, TheParseMarksWinningCellsNotesAJackpotAndLeadsToTheWinCycle) {
    // A rollup of "Rollup" stands for the tier sound, which gets the player's index added when it
    // is compared; any other text is compared as it is.
    struct Case {
        std::string name;
        List<host::Award> awards;
        std::optional<std::string> next;
        bool jackpot;
        std::string rollup;
    };
    // Every case wins on cell {3, 2} and none on {1, 0}, so the same two matrix checks serve them
    // all. The order counts as well: the jackpot flag set by the first case has to be false again
    // after the second.
    for (const Case& c : std::vector<Case>{
             {"jackpot", {AwardOf(Jackpot, 1000, {{0, 1}}), AwardOf(Plain, 100, {{3, 2}}, {3})}, {}, true, "JPRollup"},
             {"jackpot of no cells", {AwardOf(Jackpot, 1000, {}), AwardOf(Plain, 100, {{3, 2}}, {3})}, {}, false, "Rollup"},
             {"free spins", {AwardOf(1, 200, {{0, 1}, {3, 2}})}, "Bonus", false, "Rollup"},
         }) {
        Act(c.awards, c.next);
        // The cases share one game, so marks left by the case before would otherwise pass for this
        // one's.
        game.MainUtility->ClearAnimateMatrix();
        testHost.log.clear();
        EXPECT_EQ((*game.MainUtility->parseAwards)(), "winCycle") << c.name;
        EXPECT_EQ(QIM186Of(*game.MainUtility).awardJackpot, c.jackpot) << c.name;
        EXPECT_TRUE(game.MainUtility->AnimateMatrix[4][3]);
        // ValueOr reads a reel or cell that may never have been created, and gives false for it.
        EXPECT_FALSE(game.MainUtility->AnimateMatrix.ValueOr(2).ValueOr(1, false)) << c.name;
        EXPECT_EQ(testHost.log.Starting("Main.PlaySound SymbolWinOverlay").size(), 1u) << c.name;
        // Any other act rolls up with its tier's sound.
        RollupPlayer& player = *game.RollupPlayer;
        // With the index at 3, an ordinary act gives Rollup3, while a jackpot act gives JPRollup
        // whatever the index is.
        player.index = 3;
        EXPECT_EQ(player.GetRollupSounds(Money(1000), Money(100)).rollup, c.rollup == "Rollup" ? "Rollup3" : c.rollup) << c.name;
    }
}

// A pack under the game with roll-up sounds of its own: the game's choice replaces it.
void LowerRollupSounds(Game& game) {
    game.RollupPlayer->GetRollupSounds = [](RollupPlayer&, const Money&, const Money&) { return RollupSounds{"Lower", "LowerTerm"}; };
}
// The path is the one the next test hands to BootOn, which puts this chooser beneath the game's
// own.
const Module lowerRollupSounds{"features/QIM186LOWER", "RollupPlayer", LowerRollupSounds};

TEST(QIM186Rollup, TheTierSoundsAreTheGamesOwnWhateverALowerLayerChose) {
    QIM186 test;
    Game& game = test.BootOn("PROTOTYPE", {{"features/QIM186LOWER"}});
    RollupPlayer& player = *game.RollupPlayer;
    player.index = 2;
    const RollupSounds sounds = player.GetRollupSounds(Money(1000), Money(100));
    EXPECT_EQ(sounds.rollup, "Rollup2");
    EXPECT_EQ(sounds.term, "RollupTerm2");
}

TEST_F(QIM186Test, TheWinCycleNeitherDimsNorFramesWhateverTheLayoutAsks) {
    // Both layout values ask for the opposite of what is expected, so the results can't have come
    // from the layout.
    game.LYT.Set("WINCYCLE.SHOW_WINBOX", true);
    game.LYT.Set("WINCYCLE.CONTINUOUS_ANIMATION", false);
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_FALSE(winCycle.ShouldDimNonWinningSymbols());
    EXPECT_TRUE(winCycle.ShouldDoContinuousAnimation());
    testHost.log.clear();
    winCycle.DrawWinIndicator(Plain, 1, 1, {}, false, false);
    EXPECT_TRUE(testHost.log.lines.empty());
    // The win cycle shown on return from the bonus still follows CONTINUOUS_ANIMATION, which is
    // false here. The game's change is therefore limited to the ordinary win cycle.
    EXPECT_FALSE(game.MainStates.returnFromBonusWinCycle->ShouldDoContinuousAnimation()) << "the layout's rule";
}

// Every marked cell plays its symbol's own movie, none other; a movie that ends is rewound to play again.
TEST_F(QIM186Test, TheWinCycleAnimatesEveryMarkedCellWithItsSymbolsOwnMovie) {
    StageUtility& main = *game.MainUtility;
    main.VisibleSymbols = {};
    for (int reel = 1; reel <= 5; ++reel) main.VisibleSymbols.push_back({Plain, Value, Jackpot});
    // The attributes are built from the visible symbols, so the window has to be filled first.
    main.BuildSymbolAttr();
    main.ClearAnimateMatrix();
    // Marks reel 1 row 2, which holds symbol 2 and plays M1, and reel 4 row 3, which holds symbol
    // 4 and plays M3. Grow creates the entries that the cleared matrix lacks.
    main.AnimateMatrix.Grow(1).Grow(2) = main.AnimateMatrix.Grow(4).Grow(3) = true;
    testHost.main.movies = {"M1", "M3"};
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.HideStatics = true;
    std::vector<std::string> drawn;
    // Running for exactly one movie length makes both movies reach their end once, which is what
    // puts them in MoviesToRewind. Two cells drawn per frame give twice movieFrames lines.
    for (int frame = 1; frame <= testHost.main.movieFrames; ++frame) {
        testHost.log.clear();
        winCycle.DoContinuousAnimation(nullptr);
        // The first 17 characters are "Main.DrawMovie " and a two-letter movie name, which cuts
        // off the position and the rest.
        for (const std::string& line : testHost.log.Starting("Main.DrawMovie")) drawn.push_back(line.substr(0, 17));
    }
    EXPECT_EQ(drawn.size(), 2u * testHost.main.movieFrames);
    EXPECT_EQ(drawn.front(), "Main.DrawMovie M1");
    // A cell that plays a movie hides its static symbol, so the two don't overlap; the unmarked
    // cell above it on the same reel stays shown.
    EXPECT_FALSE(main.SymbolAttr()[4][3].show);
    EXPECT_TRUE(main.SymbolAttr()[4][2].show);
    EXPECT_EQ(winCycle.MoviesToRewind, (std::set<std::string, std::less<>>{"M1", "M3"}));
}

// The main stage cycles its five banners in order; the awarded banner waits until the bell or a retrigger brings it in.
TEST_F(QIM186Test, TheMainBannersCycleWithoutTheAwardedBanner) {
    BannerManager& banners = *game.BannerManager;
    banners.RestoreStage("Main");
    EXPECT_EQ(BannerRotation(banners),
              (std::vector<std::string>{"PlayYourChoice", "WhatYouSee", "WinFreeSpins", "WinBig", "PlayAllReels"}));
}

// Free spins won again in the free spins bring the awarded banner up once, out of the rotation afterwards.
TEST_F(QIM186Test, ARetriggerInTheFreeSpinsShowsTheAwardedBannerOnce) {
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {host::Act{.awards = {AwardOf(1, 0, {{0, 1}})}, .nextStageKey = "Bonus"}};
    game.BonusUtility->CurrentAct = 1;
    for (int reel = 1; reel <= 5; ++reel) game.BonusUtility->VisibleSymbols.push_back({Plain, Plain, Plain});
    BannerManager& banners = *game.BannerManager;
    banners.RestoreStage("Bonus");
    // The state's start is called directly, with no frames run, so the banner seen next was put up
    // by the start itself.
    game.BonusStates.winCycle->OnStateStart(nullptr);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "FGAwardedBanner");
    // The banner must not freeze the rotation: the banners have to move on from it, and the list
    // that follows no longer holds it.
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(BannerRotation(banners), (std::vector<std::string>{"WhatYouSee", "WinFreeSpins"}));
}

// The game's parse never rings the bell; where another road does, it rings into the win cycle and starts the roll-up, with
// a body of its own: the earlier bell's is not run.
TEST_F(QIM186Test, TheBellRingsIntoTheWinCycle) {
    Act({AwardOf(Plain, 1000, {{0, 1}}, {1})});
    // Stands in for the real roll-up and only prints, so the test can tell when the bell hands
    // over.
    game.MainUtility->GoToWinCycle->exec = [](GoToWinCycle& self) { self.game.Print("roll-up started"); };
    // Parent gives the bell as it was beneath the game's own layer. Its replacement leads to the
    // same next state, so only the printed text can show whether it ran.
    game.MainStates.bell->Parent("QIM186.bell").exec = [](State& self) {
        self.game.Print("earlier bell");
        return self.DeriveNextState("winCycle");
    };
    StageUtility& main = *game.MainUtility;
    for (int reel = 1; reel <= 5; ++reel) main.VisibleSymbols.push_back({Plain, Plain, Plain});
    main.BuildSymbolAttr();
    // With a duration of 1 and the timer at 10, the bell runs until 11. At 10.5 it must still be
    // ringing with no roll-up, and by 11.2 the win cycle must have taken over.
    game.MainStates.bell->BellDuration["Main"] = 1;
    testHost.now = 10;
    main.timer = 10;
    game.CurrentMainState = game.MainStates.bell;
    RunUntil(10.5);
    EXPECT_EQ(game.CurrentMainState->Name, "bell");
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("roll-up started")));
    RunUntil(11.2);
    EXPECT_EQ(game.CurrentMainState->Name, "winCycle");
    EXPECT_THAT(testHost.printed, testing::Contains("roll-up started"));
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("earlier bell")));
}

// A four-tall super symbol of M1 (symbol 2) whose indicator lies in the cell above reel 2 reaches into the window in either
// stage, drawn after the window's own symbols.
TEST(QIM186Supers, BothStagesDrawTheSuperSymbolsThatHangAboveTheWindow) {
    QIM186 test;
    test.testHost.SetScene({{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"}, {"SUPERSYMBOLS/USE_MULTIPLE_MOVIES", "TRUE"}});
    Game& game = test.BootOn();
    const std::string plain = game.Stage->GetSymbolName(Plain);
    // Both screens know just the plain symbol and the four-tall M1, so a draw of the super symbol
    // can't be mistaken for another size.
    for (TestScreen* screen : {&test.testHost.main, &test.testHost.bonus}) screen->sprites = {plain, "M1_1x4"};
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({Plain, Plain, Plain});
        // Init fills the cells above the window with blanks, so the super symbol has to be put
        // above reel 2 after it. The other order would wipe it out.
        game.VisibleSymbolAttr->Init();
        utility.VisibleSymbols.Above[2] = {1402};
        test.testHost.log.clear();
        (*utility.DrawSymbols)();
        const std::string stage = bonus ? "Bonus" : "Main";
        const std::vector<std::string> supers = test.testHost.log.Starting(Cat(stage, ".DrawSprite M1_1x4 "));
        ASSERT_EQ(supers.size(), 1u) << stage;
        // The super symbol must be the very last line logged; drawn any earlier, the window's own
        // symbols would cover it.
        EXPECT_EQ(test.testHost.log.lines.back().substr(0, supers.front().size()), supers.front()) << stage << ": after the window";
        // A hidden first cell of the reel hides what hangs above it.
        game.VisibleSymbolAttr->Hide(2, 1);
        test.testHost.log.clear();
        (*utility.DrawSymbols)();
        EXPECT_TRUE(test.testHost.log.Starting(Cat(stage, ".DrawSprite M1_1x4 ")).empty()) << stage;
    }
}

TEST_F(QIM186Test, OnlyTheMainStageShowsTheJackpotMeterOverTheCommonRender) {
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        testHost.log.clear();
        (*game.Utility().CommonRender)();
        // The final 30 is the JackpotMeter layer that BootOn put in the layout. The bonus stage
        // must not draw the meter at all.
        EXPECT_EQ(testHost.log.Starting(Cat(bonus ? "Bonus" : "Main", ".DrawSprite JackpotMeter 0 0 30")).size(), bonus ? 0u : 1u);
        EXPECT_FALSE(testHost.log.lines.empty()) << "the common render still runs";
    }
}

TEST_F(QIM186Test, ABonusSymbolThatPaysNothingIntoTheFreeSpinsIsAFreeGamesAward) {
    Act({AwardOf(1, 0, {{0, 1}})}, "Bonus");
    EXPECT_EQ((*game.MainUtility->DescribeAward)(game.CurrentAct().awards[1], 1), "FREE GAMES AWARDED!");
    // This fixture runs on PROTOTYPE, where a jackpot with no paylines reads as an ordinary
    // scatter pay.
    EXPECT_EQ((*game.MainUtility->DescribeAward)(AwardOf(Jackpot, 500, {{0, 1}}), 1), "SCATTER PAYS 5.00");
}

// The description is the game's whole: the earlier members that chose the bonus branch and a pick total are not asked.
TEST_F(QIM186Test, TheDescriptionAsksOnlyTheBonusAttributeAndAfterTheBonusDescribesTheFreeGamesTotal) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // Each planted member would send the description down the wrong branch if it were asked: the
    // first denies the bonus award, the second claims a pick bonus.
    describe.IsBonusAward = [](DescribeAward&, const host::Award&) { return false; };
    describe.PickCondition = [](DescribeAward&) { return true; };
    Act({AwardOf(1, 0, {{0, 1}})}, "Bonus");
    EXPECT_EQ(describe(game.CurrentAct().awards[1], 1), "FREE GAMES AWARDED!");
    Act({AwardOf(1, 0, {{0, 1}})});
    game.MainUtility->returnFromBonus = true;
    // Taken after the second Act, because that call replaces the list this reference points into.
    const host::Award& award = game.CurrentAct().awards[1];
    EXPECT_EQ(describe(award, 1), describe.DescribeFreeGamesTotalWin(award));
    EXPECT_NE(describe(award, 1), describe.DescribePickBonusTotalWin(award));
}

TEST_F(QIM186Test, TheFreeSpinsStartOnBlankReelsWhileTheMainWindowKeepsItsSymbols) {
    constexpr int Blank = 17;
    for (const bool bonus : {false, true}) {
        game.Stage = bonus ? game.BonusStage : game.MainStage;
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({Plain, Value, Jackpot});
        game.VisibleSymbolAttr->Init();
        const std::string stage = bonus ? "bonus" : "main";
        // Init overwrites the bonus window with blanks but leaves the main window's symbols alone.
        EXPECT_EQ(utility.VisibleSymbols[2][3], bonus ? Blank : Jackpot) << stage;
        // In the main stage the index and the name part ways: the index is the blank's, while the
        // name is still that of the symbol in view. The cells just above and below the window are
        // blank in both stages.
        EXPECT_EQ(utility.SymbolAttr()[2][3].index, Blank) << stage;
        EXPECT_EQ(utility.SymbolAttr()[2][3].name, game.Stage->GetSymbolName(bonus ? Blank : Jackpot)) << stage;
        EXPECT_EQ(utility.VisibleSymbols.Above[5], List<int>{Blank}) << stage;
        EXPECT_EQ(utility.VisibleSymbols.Below[1], List<int>{Blank}) << stage;
        EXPECT_EQ(utility.AboveSymbolAttr[4][1].index, Blank) << stage;
    }
}

// Ten spins count up in about 1.5 s; the state still holds until 2 s have passed, snapped or not. After a retrigger it
// opens with its sound and resumes the win cycle, even for an act without awards.
TEST(QIM186Rollup, TheFreeSpinMeterRollupLastsAtLeastTwoSeconds) {
    // The last field defaults to true, so only the case of a retrigger without awards has to name
    // it.
    struct Case {
        bool snap, retrigger;
        std::string next;
        bool awards = true;
    };
    for (const Case& c :
         std::vector<Case>{{false, false, "idle"}, {true, false, "idle"}, {false, true, "winCycle"}, {false, true, "winCycle", false}}) {
        QIM186 test;
        Game& game = test.BootOn();
        game.Stage = game.BonusStage;
        game.BonusUtility->GetCurrentAct = game.MainUtility->GetCurrentAct;
        game.GameResults["Bonus"].acts = {host::Act{.nextStageKey = "Bonus"}};
        if (c.awards) game.GameResults["Bonus"].acts[1].awards = {AwardOf(1, 0, {{0, 1}})};
        StageUtility& bonus = *game.BonusUtility;
        bonus.CurrentAct = 1;
        bonus.justRetriggered = c.retrigger;
        for (int reel = 1; reel <= 5; ++reel) bonus.VisibleSymbols.push_back({Plain, Plain, Plain});
        game.LYT.Set("PRESENTATION.FG_METER_ROLLUP_SNAP", c.snap ? "TRUE" : "FALSE");
        const double start = test.testHost.now;
        game.CurrentBonusState = game.BonusStates.Find("freeSpinMeterRollup");
        double counted = 0;
        // The limit of 10 seconds ends the loop if the state never leaves, and the checks on its
        // name and length then fail.
        while (game.CurrentBonusState->Name == "freeSpinMeterRollup" && test.testHost.now < start + 10) {
            test.testHost.now += 0.04;
            host::Frame(game);
            // Notes the first frame on which the meter reads ten; the test for 0 keeps later
            // frames from moving that time.
            if (bonus.totalFreeSpinsMeter == 10 && counted == 0) counted = test.testHost.now;
        }
        const std::string name = Cat(c.snap ? "snap " : "", c.retrigger ? "retrigger" : "", c.awards ? "" : " no awards");
        EXPECT_EQ(game.CurrentBonusState->Name, c.next) << name;
        if (!c.awards) {  // the win cycle has nothing to show and goes on to the next free spin
            test.testHost.now += 0.04;
            host::Frame(game);
            EXPECT_EQ(game.CurrentBonusState->Name, "spin") << name;
            EXPECT_EQ(bonus.totalFreeSpinsMeter, 10) << name;
        }
        EXPECT_GT(test.testHost.now, start + 2) << name;
        // Frames are 0.04 s apart, so the state can only leave on the first frame past its 2
        // seconds. The margin of 0.1 allows for that step.
        EXPECT_LT(test.testHost.now, start + 2.1) << name;
        // A snapped meter must reach ten within the first couple of frames, a counted one within
        // 1.8 s. Either way the count ends before the state does.
        EXPECT_LT(counted, start + (c.snap ? 0.1 : 1.8)) << name;
        EXPECT_EQ(test.testHost.log.Starting("Bonus.PlaySound RetriggerFX").size(), c.retrigger ? 1u : 0u) << name;
    }
}

// Reels land at the times given, each with its column of symbols: what each plays, and which become smart.
struct Landing {
    // Seconds after a base time of 100, which is added when the landing is played.
    double at;
    int reel;
    List<int> column;
};

TEST_F(QIM186Test, EachReelPlaysItsPannedStopAndAtMostOneSpacedLandingSound) {
    struct Case {
        std::string name;
        bool pan;
        std::vector<Landing> landings;
        std::vector<std::string> sounds;
        int activeReels = 5;
    };
    // Pan runs evenly from -1 on reel 1 to 1 on reel 5, so reel 2 gives -0.5. In the second case
    // the value on reel 2 is silent 0.1 s after ReelWin1, and the one on reel 3 sounds 0.25 s
    // after it. In the third, a jackpot that comes too soon does not hand its turn to the bonus or
    // value symbol beside it.
    for (const Case& c : std::vector<Case>{
             {"a jackpot outranks a bonus symbol", true, {{1, 3, {Jackpot, 1, Plain}}}, {"ReelStop3 pan=0", "JP3"}},
             {"values 0.1 s apart, then 0.25 s after the first",
              true,
              {{1, 1, {Value, Plain, Plain}}, {1.1, 2, {Plain, Value, Plain}}, {1.25, 3, {Plain, Plain, OtherValue}}},
              {"ReelStop1 pan=-1", "ReelWin1", "ReelStop2 pan=-0.5", "ReelStop3 pan=0", "ReelWin3"}},
             {"a spaced-out jackpot silences the lower kinds",
              false,
              {{1, 1, {Jackpot, Plain, Plain}}, {1.1, 2, {Jackpot, 1, Value}}},
              {
                  "ReelStop1 pan=0",
                  "JP1",
                  "ReelStop2 pan=0",
              }},
             {"blanks and plain symbols", true, {{1, 5, {17, Plain, 17}}}, {"ReelStop5 pan=1"}},
             {"past the active reels only the stop sound", true, {{1, 3, {Value, Plain, Plain}}}, {"ReelStop3 pan=0"}, 2},
         }) {
        QIM186 test;
        test.testHost.attributes = {{Value, "WYSIWYG"}, {OtherValue, "WYSIWYG"}, {Jackpot, "Jackpot"}};
        Game& g = test.BootOn();
        g.LYT.Set("SOUND.PAN_REEL_STOP", c.pan);
        QIM186Of(*g.MainUtility).numActiveReels = c.activeReels;
        // Records are added in reel order, so that SpinnerState[n] is the record of reel n.
        for (int reel = 1; reel <= 5; ++reel) g.SpinnerState.push_back(g.Make<SpinRecord>())->reelIndex = reel;
        g.StandardSpinner->start().Init->OnReelLand(5);
        std::vector<std::string> sounds;
        for (const Landing& landing : c.landings) {
            test.testHost.now = 100 + landing.at;
            g.MainUtility->VisibleSymbols.Grow(landing.reel) = landing.column;
            test.testHost.log.clear();
            g.SpinnerState[landing.reel]->OnReelLand();
            // Drops the 15 characters of "Main.PlaySound ", leaving the sound's name and its pan.
            for (const std::string& line : test.testHost.log.Starting("Main.PlaySound ")) sounds.push_back(line.substr(15));
        }
        EXPECT_EQ(sounds, c.sounds) << c.name;
        // A reel becomes smart when symbol 1 lands in its column, even if a jackpot took the
        // sound, as in the first case. Reel 4 lands in none of the cases, so it must stay as it
        // was.
        EXPECT_EQ(g.SpinnerState[c.landings.front().reel]->smartReel, c.landings.front().column.Contains(1)) << c.name;
        EXPECT_FALSE(g.SpinnerState[4]->smartReel) << c.name;
    }
}

// Only a playing intro holds the spin, and only where the layout waits for the movies (any value but false counts).
TEST_F(QIM186Test, ASmartReelHoldsTheSpinWhileItsBonusSymbolsIntrosPlay) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    SpinRecord& record = *game.SpinnerState.push_back(game.Make<SpinRecord>());
    record.reelIndex = 2;
    record.state = "Done";
    // Puts the same column on all five reels, sets the wait key and returns what
    // DrawSmartAnimation answers: true means that the spin has to wait.
    const auto holds = [&](const Column& visible, std::string_view wait, SpinRecord& on) {
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS", std::string(wait));
        game.MainUtility->VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back(visible);
        return (*game.Reel->DrawSmartAnimation)(on, visible, false);
    };
    EXPECT_FALSE(holds({1, Plain, Plain}, "TRUE", record)) << "no intro movie";
    // The intro is found by symbol name, the layout's suffix and the reel number, so reel 2 needs
    // B1Intro2.
    testHost.main.movies.insert("B1Intro2");
    EXPECT_TRUE(holds({Plain, 1, Plain}, "TRUE", record));
    EXPECT_TRUE(holds({Plain, 1, Plain}, "1", record));
    EXPECT_FALSE(holds({Plain, 1, Plain}, "FALSE", record));
    EXPECT_FALSE(holds({Plain, Plain, Plain}, "TRUE", record)) << "no bonus symbol";
    // A bonus symbol still dropping into its cell plays its intro as far above the cell as it has to fall.
    holds({Plain, 1, Plain}, "TRUE", record);
    const double atRest = testHost.main.movieDrawn.at("B1Intro2").y;
    const Ref<TumbleReel> made = game.Make<TumbleReel>();
    TumbleReel& dropping = *made;
    dropping.reelIndex = 2;
    dropping.state = "Done";
    dropping.symbols = List<FallingSymbol>::Filled(3);
    // The second symbol still has 40 to fall, so its intro is expected 40 less in y than at rest,
    // y growing downwards.
    dropping.symbols[2].howFarAwayItIsNow = 40;
    holds({Plain, 1, Plain}, "TRUE", dropping);
    EXPECT_NEAR(testHost.main.movieDrawn.at("B1Intro2").y, atRest - 40, 1e-9);
    // Once its intro has played, the symbol's own movie loops: rewound whenever it ends, so that it starts again.
    testHost.main.movies.insert("B1");
    testHost.log.clear();
    // The frames go on well past the intro, and at least two rewinds show that the loop keeps
    // repeating rather than playing once more and stopping.
    for (int frame = 0; frame < 12; ++frame) holds({Plain, 1, Plain}, "TRUE", record);
    EXPECT_GE(std::ranges::count(testHost.log.lines, "Main.RewindMovie B1"), 2);
}

struct QIM186Phone : testing::Test, QIM186 {
    Game& game = BootPhone();

    // Only the jackpot attribute is set, so every other symbol without paylines is described as a
    // plain scatter.
    Game& BootPhone() {
        testHost.attributes = {{Jackpot, "Jackpot"}};
        return BootOn("SMARTPHONE");
    }
};

TEST_F(QIM186Phone, AJackpotHasItsOwnTextAndTheBetSpeaksOfReelsAndAMultiplier) {
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    // The game's own text, not the platform's jackpot member.
    describe.DescribeJackpotWin = [](DescribeAward&, const host::Award&) { return std::string("InGame.Other"); };
    testHost.log.clear();
    EXPECT_EQ(describe.DescribeScatterWin(AwardOf(Jackpot, 500, {{0, 1}})), "InGame.WinJackpot");
    // Exactly one variable may be set: the jackpot text takes its payout and nothing of the
    // ordinary scatter text.
    EXPECT_THAT(testHost.log.Starting("Main.SetVarValue"), testing::ElementsAre(testing::StartsWith("Main.SetVarValue JACKPOT_PAYOUT")));
    // The same call with a symbol that is no jackpot still gives the common scatter text, so the
    // game's text is for jackpots alone.
    EXPECT_EQ(describe.DescribeScatterWin(AwardOf(Plain, 500, {{0, 1}})), "InGame.WinCycleScatter");

    testHost.log.clear();
    EXPECT_EQ(game.SystemText->BetMessage(), "InGame.PlayingReels");
    EXPECT_THAT(testHost.log.Starting("Main.SetVarValue REELS"), testing::ElementsAre("Main.SetVarValue REELS 5"));
    // The tags and the formatter are read after Customize, the call whose result they are checked
    // for.
    game.Platform->UI->Customize();
    const MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    EXPECT_EQ(ui.LinesTag, "common_ReelsMeter");
    EXPECT_EQ(ui.PerLineTag, "common_MultiplierMeter");
    EXPECT_TRUE(ui.BetOptionFormatter.Is(MultiplierOption));
}

}  // namespace
}  // namespace rw::test
