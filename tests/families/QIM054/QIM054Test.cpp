/*
 * Boots one family on a test host with five reels of four rows and checks its settings, drawing,
 * movies, sounds and transitions. The fixture boots the game while its members are initialised, so
 * a test starts with a running game. A drawing test puts a picture at rest with Show, calls a
 * state's method directly and reads the draw calls back from the host's log. The transition test
 * lets the host's clock run and looks at the log between the steps.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM054/QIM054.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The test host's symbols by index: 0 "WW", 1 "B1" (the bonus symbol), 2 "M1", 3 "M2", 4 "M3", 5 "F5".
struct QIM054Test : LayerTest {
    // Declared before main, which is initialised through it: members are initialised in the order
    // of their declaration, and the base's testHost is there before both.
    Game& game = BootFourRows();
    StageUtility& main = *game.MainUtility;

    // Rows and scene are set before Boot, since the settings checked below are worked out from
    // them.
    Game& BootFourRows() {
        testHost.rows = 4;
        testHost.scene = {{"SYMBOL/WIDTH", "232"},       {"SYMBOL/HEIGHT", "155"},     {"REELS_TOP_LEFT/X", "82"},
                          {"REELS_TOP_LEFT/Y", "15"},    {"DIVIDER/WIDTH", "8"},       {"DIVIDER/HEIGHT", "5"},
                          {"GAME_BEZEL/WIDTH", "1440"},  {"GAME_BEZEL/HEIGHT", "900"}, {"SYMBOL_ANIM_SCALE/X", "1.5"},
                          {"SYMBOL_ANIM_SCALE/Y", "1.5"}};
        return Boot({{"families/QIM054"}}, "16X10_4X5_SETTINGS");
    }

    // The reels at rest show these symbols, by reel from the top; `animated` cells are prepared for a win movie.
    void Show(Grid<int> picture, const std::vector<std::pair<int, int>>& animated = {}) {
        for (StageUtility* stage : {&main, game.BonusUtility.get()}) {
            // The cast assigns the grid part alone and leaves the other members of VisibleSymbols
            // as they were.
            static_cast<Grid<int>&>(stage->VisibleSymbols) = picture;
            // Reset before any flag is set: the flags below go into the attributes that
            // SymbolAttr() hands out, and a later reset would lose them.
            stage->symbolAttr.reset();
        }
        // The flags go to the utility of the stage in play, while the picture goes to both stages.
        for (auto [reel, segment] : animated) game.Utility().SymbolAttr()[reel][segment].animatedWin = true;
    }
    static Grid<int> Filled(int symbol) { return Grid<int>::Filled(5, List<int>::Filled(4, symbol)); }
};

TEST_F(QIM054Test, TheSettingsKeepABonusGridBesideTheMainCells) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(232.0, 150.0));
    // The scene gives a divider height of 5, but the rows touch: row 3 starts at 15 + 2 * 155 =
    // 325, not at 15 + 2 * 160 = 335.
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_FALSE(settings.animationsLayout) << "movies scale by the cell over their size";
    EXPECT_TRUE(settings.backgroundClipping);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.creditDisplay->y), std::pair(432.0, 706.0));
    EXPECT_EQ(std::pair(settings.betMeter->x, settings.betMeter->y), std::pair(825.0, 694.0));
    EXPECT_EQ(std::pair(settings.messageArea->center.x, settings.messageArea->center.y), std::pair(660.0, 660.0));
    EXPECT_EQ(std::pair(settings.denomButton->x, settings.autoPlayButton->x), std::pair(1184.0, 1080.0));
    EXPECT_EQ(settings.doubleUpButton->y, 690);
    EXPECT_FALSE(settings.leftGauge || settings.creditLabel || settings.informationMeter);
    EXPECT_EQ(settings.Cell(2, 3).y, 15 + 2 * 155) << "the main cells are the template's, with touching rows";

    const BonusGrid& grid = game.Settings2->Ext<BonusGrid>();
    ASSERT_EQ(grid.bonusReel.size(), 5);
    ASSERT_EQ(grid.bonusReel[2].size(), 4);
    // Reel 2, row 3 lies one cell width and one divider right of 147 and two cell heights below
    // 95, so at (362.64, 372.45); no divider height enters between the rows.
    EXPECT_DOUBLE_EQ(grid.bonusReel[2][3].x, 147 + 207.64 + 8);
    EXPECT_DOUBLE_EQ(grid.bonusReel[2][3].y, 95 + 2 * 138.725);
    // The divider stands to the left of its reel: 147 - 8 = 139.
    EXPECT_DOUBLE_EQ(grid.bonusDividerX[1], 139);
    EXPECT_DOUBLE_EQ(grid.bonusDividerY[2], 95 + 138.725);
    EXPECT_DOUBLE_EQ(grid.bonusHorizontalSymbolScale, 207.64 / 256);
    EXPECT_DOUBLE_EQ(grid.winBoxVerticalScale, 155.0 / 150);

    // A second calculation on the same settings; appending to the old grid would give ten reels.
    PublishSettings(game);
    EXPECT_EQ(game.Settings2->Ext<BonusGrid>().bonusReel.size(), 5) << "a calculation rebuilds the grid, and adds no reels";
}

TEST_F(QIM054Test, ThePaylineShowPutsTheWinArtOverTheAnimatedBonusSymbolsOnly) {
    Grid<int> picture = Filled(5);
    // Three cells tell the two conditions apart: (1, 1) is a bonus symbol and animated, (2, 1) a
    // bonus symbol at rest, (3, 1) an animated M1. One draw is expected, for the first.
    picture[1][1] = picture[2][1] = 1;
    picture[3][1] = 2;
    Show(picture, {{1, 1}, {3, 1}});
    game.MainStates.preShow->DrawPaylines({});
    const CellPoint& cell = game.Settings2->Cell(1, 1);
    EXPECT_THAT(testHost.log.Starting("Main.DrawSprite"),
                testing::ElementsAre(fmt::format("Main.DrawSprite B1Bonus {} {} 2", cell.x, cell.y)));
}

TEST_F(QIM054Test, TheWinCyclePlaysMoviesOfTheSymbolsNamesAndShowsTheBonusSymbolInItsWinArt) {
    Grid<int> picture = Filled(5);
    picture[1][1] = 1;
    picture[2][1] = 2;
    Show(picture);
    // B1 and F5 have movies, but none under their bare names, so both must give nullopt rather
    // than a near match.
    testHost.main.movies = {"M1", "M1WinCycle", "B1Loop", "F5WinCycle"};
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(2, 1), "M1");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), std::nullopt) << "the bonus symbol's loop movie is not its name";
    EXPECT_EQ(winCycle.GetMovieForPosition(3, 1), std::nullopt);
    EXPECT_EQ(winCycle.Ext<CommonWinCycle>().common_GetMovieForPosition(winCycle, 2, 1), "M1WinCycle") << "kept for later layers";

    winCycle.DrawSymbolSpriteAtPosition(1, 1, "B1");
    game.BonusStates.winCycle->DrawSymbolSpriteAtPosition(1, 1, "B1");
    game.MainStates.returnFromBonusWinCycle->DrawSymbolSpriteAtPosition(1, 1, "B1");
    winCycle.DrawSymbolSpriteAtPosition(2, 1, "M1");
    std::vector<std::string> sprites;
    // "Main.DrawSprite " is 16 characters long, so the search starts at the sprite's name and the
    // cut falls right after it.
    for (const std::string& line : testHost.log.Starting("Main.DrawSprite")) sprites.push_back(line.substr(0, line.find(' ', 16)));
    EXPECT_THAT(sprites,
                testing::ElementsAre("Main.DrawSprite B1Bonus", "Main.DrawSprite B1Bonus", "Main.DrawSprite B1", "Main.DrawSprite M1"));
    EXPECT_EQ(testHost.main.spriteDrawn.at("B1").layer, game.Layer("SymbolAnimation")) << "after the bonus, on the animation layer";
}

TEST_F(QIM054Test, WhileSuperStacksShowTheWinSoundIsTheAwardsOwnSymbols) {
    Grid<int> picture = Filled(5);
    picture[2][2] = 0;
    Show(picture);
    // Both candidates have a sound, so the choice between 0 and 4 rests on the rule and not on a
    // missing sound.
    testHost.main.sounds = {"WW", "M3"};
    host::Act act;
    act.awards.push_back({.win = 60, .type = 4, .paylines = {1}, .involved = {{0, 1}, {1, 1}, {2, 1}}, .ofAKindCount = 3});
    game.GameResults["Main"].acts.push_back(act);
    ParseAwards& parse = *main.parseAwards;
    parse.winSymbols = {{"M3", "WW"}};
    EXPECT_EQ(parse.GetWinningSymbolSoundType(game.CurrentAct().awards), 0) << "the common rule: the wild stands in";
    // An optional that holds an empty list must count the same as one that holds nothing.
    main.stackMovies.emplace();
    EXPECT_EQ(parse.GetWinningSymbolSoundType(game.CurrentAct().awards), 0) << "no stack shows";
    main.stackMovies->push_back({.startReel = 1, .width = 3, .symbolName = "M3"});
    EXPECT_EQ(parse.GetWinningSymbolSoundType(game.CurrentAct().awards), 4);
}

TEST_F(QIM054Test, TheIntroSwapsAtOneAndAHalfSecondsAndItsSoundEndsWithIt) {
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.sounds.insert("TransitionIntro");
    // Ten seconds outlast the transition, so the one StopVoice comes from the transition's end and
    // not from the sound running out.
    testHost.slot.soundDurations["TransitionIntro"] = 10;
    testHost.slot.movieFrames = 25;
    StartIntro(8);
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_TRUE(testHost.log.Starting("Slot.StopVoice").empty());
    RunUntil(2.4);
    EXPECT_TRUE(game.TransitionPlaying) << "the movie plays on";
    RunUntil(3);
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
    EXPECT_EQ(testHost.log.Starting("Slot.StopVoice").size(), 1u) << "a plain sound stops with its transition";
}

TEST(QIM054Phone, TheWinCycleCelebratesWithTheFamilysMovie) {
    // No fixture here: the platform has to be set before the boot, and the fixture boots as it is
    // constructed.
    LayerGame test;
    test.testHost.platform = "SMARTPHONE";
    test.testHost.subDirectory = "Mobile";
    test.testHost.slot.movies.insert("B1");  // win movies, so that the game is not the reduced one
    Game& game = test.Boot({{"families/QIM054"}}, "16X10_4X5_SETTINGS");
    EXPECT_EQ(game.MainStates.winCycle->CelebrationMovie, "Celebration");
    EXPECT_EQ(game.BonusStates.winCycle->CelebrationMovie, "Celebration");
}

TEST_F(QIM054Test, TheWayBackDrawsOnThePlainTransitionLayer) {
    const int layer = TransitionLayer(game, "TransitionIntoBonus");
    for (const char* name : {"Mathscreen", "BonusComplete"})
        EXPECT_EQ(game.TransitionStates.Slot<TransitionState>(name)->Layer, layer) << name;
}

}  // namespace
}  // namespace rw::test
