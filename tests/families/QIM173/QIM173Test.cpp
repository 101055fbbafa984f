#include <functional>
#include <set>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/Sound.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Bell.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM173/QIM173.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "tests/common/KeptFrames.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbols: 0 wild, 1 bonus, 2 pick, 3 to 5 paying, 6 and 7 the lower pieces, 8 a royal.
struct QIM173 : LayerGame {
    Game& game = BootBlocks();

    Game& BootBlocks() {
        Prepare();
        return Boot({{"features/INDEPENDENTREELS"}, {"families/QIM173"}}, "16X10_4X6_SETTINGS");
    }

    void Prepare() {
        testHost.reels = 6;
        testHost.rows = 2;
        testHost.symbolNames = {"WW", "B1", "PK", "M1", "M2", "M3", "XL", "XR", "F9", "F8"};
        testHost.attributes = {{0, "Wild"}, {1, "Bonus"}, {2, "Pick"}, {8, "Royal"}};
        testHost.mathFlags = {{"Main", "Independent"}, {"Bonus", "Independent"}};
        testHost.SetScene({{"SYMBOL/WIDTH", "180"},
                           {"SYMBOL/HEIGHT", "160"},
                           {"SYMBOL/SRCWIDTH", "256"},
                           {"SYMBOL/SRCHEIGHT", "256"},
                           {"REELS_TOP_LEFT/X", "180"},
                           {"REELS_TOP_LEFT/Y", "90"},
                           {"SPINNER.INDEPENDENT_REELS.PROPERTIES/ROWMAJOR", "TRUE"},
                           {"BLOCK_SETTINGS/NUM_REELS", "3"},
                           {"BLOCK_SETTINGS/NUM_SEGMENTS", "2"},
                           {"BLOCK_SETTINGS/NUM_REELS_PER_BLOCK", "2"},
                           {"BLOCK_SETTINGS/NUM_SEGMENTS_PER_BLOCK", "2"},
                           {"BLOCK_SETTINGS/DEFAULT_X_ANGLE", "0.3"},
                           {"BLOCK_SETTINGS/DEFAULT_Y_ANGLE", "0.2"},
                           {"BLOCK_SETTINGS/ANGLE_DELTA", "0.05"},
                           {"BLOCK_SETTINGS/MIN_SCALE_X", "0.8"},
                           {"BLOCK_SETTINGS/MIN_SCALE_Y", "0.7"},
                           {"BLOCK_SETTINGS.DEFAULT_SCALE/X", "1"},
                           {"BLOCK_SETTINGS.DEFAULT_SCALE/Y", "1"},
                           {"BLOCK_SETTINGS.BIG_SYMBOL_SCALE/X", "0.7"},
                           {"BLOCK_SETTINGS.BIG_SYMBOL_SCALE/Y", "0.6"}});
    }

    // The window at rest, column by column, rows 1 to 4.
    void Show(const Grid<int>& window) {
        VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
        static_cast<Grid<int>&>(visible) = window;
        game.VisibleSymbolAttr->Init();
    }

    host::Award BlockAward(int symbol, List<int> blocks) {
        host::Award award{.win = 100, .type = symbol, .ofAKindCount = blocks.size(), .outcomeType = "ScatterRecord"};
        award.Ext<rw::BlockAward>().blocks = std::move(blocks);
        return award;
    }

    BlockUtility& blocks() { return BlocksOf(*game.MainUtility); }

    // The spinner's layout: every reel down, at once, without a bounce, numbered row by row; then its records.
    void BuildHalves() {
        for (const char* key : {"SPEED", "DURATION"}) game.LYT.Set(Cat("SPINNER.", key), Tree("1"));
        game.LYT.Set("SPINNER.START_BOUNCE", Tree("false"));
        game.LYT.Set("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", Tree(true));
        for (int column = 1; column <= 6; ++column) {
            game.LYT.Set(Cat("SPINNER.DIRECTION.REEL", column), Tree("Down"));
            for (const char* key : {"STOP_DELAY_COUNT", "START_DELAY"}) game.LYT.Set(Cat("SPINNER.", key, ".REEL", column), Tree("0"));
        }
        for (int half = 1; half <= 2; ++half) game.LYT.Set(Cat("SPINNER.INDEPENDENT_REELS.START_DELAY.SEGMENT", half), Tree("0"));
        IndependentSpinnerOf(game).start().Init->SpinnerState();
    }
};

struct QIM173Test : testing::Test, QIM173 {};

// The same game on a tablet of the social publisher.
struct QIM173Tablet : QIM173 {
    Game& tablet = BootTablet();
    Game& BootTablet() {
        owned.reset();
        testHost.platform = "TABLET";
        testHost.subDirectory = "Mobile";
        Prepare();
        return Boot({{"features/INDEPENDENTREELS"}, {"families/QIM173"}}, "16X10_4X6_SETTINGS");
    }
};
struct QIM173TabletTest : testing::Test, QIM173Tablet {};

Grid<int> Plain() {
    Grid<int> window;
    for (int column = 1; column <= 6; ++column)
        window.push_back({3 + column % 3, column % 2 ? 6 : 7, 3 + (column + 1) % 3, column % 2 ? 6 : 7});
    return window;
}

TEST_F(QIM173Test, TheWindowIsSixByFourWithSixBlocksAndTheirMappersMadeOnce) {
    Settings& settings = *game.Settings2;
    ASSERT_EQ(settings.reel.size(), 6);
    EXPECT_EQ(settings.reel[6].size(), 4) << "whatever the host reports";
    EXPECT_EQ(std::pair(settings.Cell(4, 3).x, settings.Cell(4, 3).y), std::pair(180.0 + 3 * 180, 90.0 + 2 * 160));
    const BlockGeometry& blocks = settings.Ext<BlockGeometry>();
    ASSERT_EQ(blocks.BlockDefinitions.size(), 6);
    // The cell (4, 3) lies in block 5, of block column 2 and block row 2.
    EXPECT_EQ(BlockOfCell(4, 3), 5);
    const BlockDefinition& fifth = blocks.BlockDefinitions[5];
    EXPECT_EQ(
        std::tuple(fifth.TileMapperReel, fifth.TileMapperSegment, fifth.DrawReel, fifth.DrawSegment, fifth.SpriteObj, fifth.Sprite3DObj),
        std::tuple(2, 2, 3, 3, std::string("TILEMAPPER2_2"), std::string("TILEMAPPER3D2_2")));
    EXPECT_EQ(BlockSymbolOf(game).GetSpriteObj(4, 3), "TILEMAPPER2_2");

    // A refresh keeps the mappers as the game has tilted them.
    BlocksOf(*game.MainUtility).SetTileMapperValues(1, 1, 0.05, 0.05, 0.9, 0.9);
    testHost.printed.clear();
    PublishSettings(game);
    EXPECT_EQ(std::count(testHost.printed.begin(), testHost.printed.end(), "====== Init Tile Mapper! ======"), 0);
    EXPECT_EQ(game.Ext<TileMappers>().Flat(1, 1).xscale, 0.9);
    EXPECT_EQ(game.Ext<TileMappers>().Extruded(1, 1).xangle, 0.05) << "the extruded copy follows";
}

// What the symbols share is kept between frames, so a write to the layout must show at the next draw.
TEST_F(QIM173Test, WhatTheSymbolsShareFollowsTheLayoutsWrites) {
    BlockSymbol& symbols = BlockSymbolOf(game);
    const int layer = symbols.Shared(game).staticLayer;
    game.LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.TOP", Tree("-7"));
    EXPECT_EQ(symbols.Shared(game).cutoffTop, -7);
    game.LYT.Set("LAYERS.SymbolStatic", Tree(Cat(layer + 3)));
    EXPECT_EQ(symbols.Shared(game).staticLayer, layer + 3);
}

TEST_F(QIM173Test, TheHostsHalfColumnsBecomeFourRowsOnce) {
    Show({{3, 4}, {4, 5}, {5, 3}, {3, 3}, {4, 4}, {5, 5}});
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    EXPECT_EQ(visible[1], (List<int>{3, 6, 4, 6}));
    EXPECT_EQ(visible[2], (List<int>{4, 7, 5, 7}));
    game.VisibleSymbolAttr->Init();
    EXPECT_EQ(visible[2], (List<int>{4, 7, 5, 7})) << "a second start leaves a four-row window";
    EXPECT_EQ(game.MainUtility->SymbolAttr()[2][3].name, "M3");
}

TEST_F(QIM173Test, ABlockIsNamedByItsFirstCellThatIsNoWild) {
    struct Case {
        List<int> left, right;
        BlockCell named;
    };
    for (const auto& [left, right, named] : {Case{{0, 0}, {0, 0}, {1, 1}}, Case{{3, 0}, {4, 0}, {2, 1}}, Case{{3, 4}, {0, 0}, {1, 2}},
                                             Case{{3, 0}, {0, 5}, {2, 2}}, Case{{3, 0}, {0, 0}, {1, 1}}}) {
        Grid<int> window = Plain();
        window[1] = {left[1], left[2], 3, 6};
        window[2] = {right[1], right[2], 3, 7};
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
        EXPECT_EQ(blocks().CheckForWild(1, 1), named) << left[1] << left[2] << right[1] << right[2];
    }
}

TEST_F(QIM173Test, OnlyFullPickBlocksBecomeThePickAwardsBlocks) {
    Grid<int> window = Plain();
    // Block 1 all pick; block 5 all pick; block 3 three of four.
    window[1] = {2, 2, 3, 6};
    window[2] = {2, 2, 3, 7};
    window[3] = {3, 6, 2, 2};
    window[4] = {3, 7, 2, 2};
    window[5] = {2, 2, 3, 6};
    window[6] = {2, 5, 3, 7};
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
    List<host::Award> awards{host::Award{.type = 2, .involved = {{0, 0}}}, BlockAward(3, {2})};
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_EQ(BlocksOf(awards[1]), (List<int>{0, 4}));
    EXPECT_EQ(awards[1].ofAKindCount, 2);
    EXPECT_TRUE(awards[1].involved.empty());
    EXPECT_EQ(BlocksOf(awards[2]), (List<int>{2})) << "an award without cells passes unchanged";

    window[1][2] = 3;
    window[3][3] = 3;
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
    List<host::Award> none{host::Award{.type = 2, .involved = {{0, 0}}}};
    game.MainStates.spin->ModifyAwardList(none);
    EXPECT_TRUE(BlocksOf(none[1]).empty());
    EXPECT_EQ(none[1].ofAKindCount, 0);

    // The hook reaches the spin's member, which a later layer may replace.
    game.MainStates.spin->Ext<BlockSpin>().ReparseInvolvedReels = [](Spin&, List<host::Award>& list) { list.clear(); };
    game.MainStates.spin->ModifyAwardList(awards);
    EXPECT_TRUE(awards.empty());
}

TEST_F(QIM173Test, AwardsTurnTheirBlocksBigAndAnimateOnlyWinsOfTwoBlocksOrTriggers) {
    Show(Plain());
    ParseAwards& parse = *game.MainUtility->parseAwards;
    List<host::Award> awards{BlockAward(3, {0}), BlockAward(1, {5}), BlockAward(4, {1, 2})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    parse.HandleAnimate(awards);
    const BlockUtility& flags = blocks();
    EXPECT_EQ(flags.BigSymbols, (BlockFlags{{true, true, true, false, false, true}}));
    EXPECT_EQ(flags.InactiveBlocks, (BlockFlags{{false, false, false, true, true, false}}));
    EXPECT_EQ(flags.AnimateSymbols, (BlockFlags{{false, true, true, false, false, true}})) << "a lone M1 block rests still";

    EXPECT_FALSE(parse.ShouldGoToBell(awards));
    EXPECT_TRUE(parse.ShouldGoToAnimate(awards)) << "whatever the win";
    for (const std::string key : {"Bonus", "PickState"}) {
        game.CurrentAct().nextStageKey = key;
        EXPECT_TRUE(parse.ShouldGoToBell(awards)) << key;
    }
}

TEST_F(QIM173Test, WinsOfSeveralBlocksPlayTheSymbolsBlockSound) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    EXPECT_EQ(parse.GetWinSoundForSymbolType(3), "M1");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(3 + 12), "M1_2x2");
    EXPECT_EQ(parse.GetWinSoundForSymbolType(8), "LP_2x2") << "every royal win";
    Show(Plain());
    List<host::Award> awards{BlockAward(3, {0, 1})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    game.MainUtility->CurrentAward = 1;
    EXPECT_EQ(parse.GetWinningSymbolSoundType(awards), 3 + 12);
    List<host::Award> bonus{BlockAward(1, {0, 1})};
    EXPECT_EQ(parse.GetWinningSymbolSoundType(bonus), 1) << "a bonus win keeps its own";
}

TEST_F(QIM173Test, EachBlockSoundsOnceThroughItsLeftReel) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    EXPECT_EQ(spinner.NumSegmentsPerIndReel, 2);
    const std::pair<int, int> cases[] = {{1, 1}, {3, 1}, {5, 1}, {1, 2}, {3, 2}, {5, 2}};
    int block = 0;
    for (const auto& [column, half] : cases) EXPECT_EQ(spinner.GetReelStopSound(column, half), Cat("ReelStop", ++block));
    EXPECT_EQ(spinner.GetReelStopSound(2, 1), "");
    EXPECT_EQ(spinner.GetReelStopSound(6, 2), "");
}

// The reels' records are built with both their stop handlers and a later layer's landing handlers, for the six columns.
int landingColumns = 0;
void CountLandingColumns(SpinnerInit&, int columns) {
    landingColumns = columns;
}

TEST_F(QIM173Test, TheHalvesAreBuiltWithTheirStopAndLandingHandlers) {
    SpinnerInit& init = *IndependentSpinnerOf(game).start().Init;
    init.OnReelLand = CountLandingColumns;
    landingColumns = 0;
    BuildHalves();
    EXPECT_EQ(landingColumns, 6);
    ASSERT_EQ(game.SpinnerState.size(), 6);
    for (const Ref<SpinRecord>& column : game.SpinnerState) {
        ASSERT_EQ(column->cells.size(), 2);
        for (const Ref<SpinRecord>& half : column->cells) EXPECT_TRUE(half->OnSpinDone);
    }
}

// A block sounds as its left reel lands, panned by its column where the layout asks; a block of four bonus symbols plays its
// symbol's smart sound as its right reel lands, and one of three does not.
TEST_F(QIM173Test, ALandingBlockSoundsAndAFullBonusBlockPlaysItsSmartSound) {
    BuildHalves();
    Grid<int> window = Plain();
    window[3] = {3, 6, 1, 1};
    window[4] = {3, 7, 1, 1};
    Show(window);
    game.LYT.Set("SOUND.PAN_REEL_STOP", Tree("true"));
    const auto land = [&](int column, int half) {
        testHost.log.clear();
        game.SpinnerState[column]->cells[half]->OnSpinDone();
        return testHost.log.Starting("Main.PlaySound");
    };
    EXPECT_EQ(land(3, 2), (std::vector<std::string>{"Main.PlaySound ReelStop5 pan=-0.2"}));
    EXPECT_EQ(land(4, 2), (std::vector<std::string>{"Main.PlaySound  pan=0.2", "Main.PlaySound B1SmartSound"}));
    EXPECT_EQ(land(4, 1), (std::vector<std::string>{"Main.PlaySound  pan=0.2"}));
    game.MainUtility->VisibleSymbols[3][4] = 3;
    EXPECT_EQ(land(4, 2), (std::vector<std::string>{"Main.PlaySound  pan=0.2"}));
}

TEST_F(QIM173Test, ABlockOfFourBonusCellsIsFullInEitherRow) {
    Grid<int> window = Plain();
    window[3] = {3, 6, 1, 1};
    window[4] = {3, 7, 1, 1};
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
    EXPECT_EQ(blocks().CheckForBonusSymbol(4, 2), std::pair(true, std::string("B1")));
    window[3][4] = 3;
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = window;
    EXPECT_EQ(blocks().CheckForBonusSymbol(4, 2), std::pair(false, std::string("B1"))) << "still named";
    EXPECT_FALSE(blocks().CheckForBonusSymbol(4, 1).first);
}

TEST_F(QIM173Test, TheBellLightsOnlyTheTriggerBlocksAndGivesTheAnimationItsOwnBack) {
    Show(Plain());
    List<host::Award> awards{BlockAward(3, {0, 1}), BlockAward(1, {4})};
    game.GameResults["Main"].acts.push_back({.awards = awards, .nextStageKey = "Bonus"});
    game.MainUtility->parseAwards->HandleAnimate(game.CurrentAct().awards);
    const BlockUtility before = blocks();
    testHost.main.movies.insert("FGAwardedBanner");
    State& bell = *game.MainStates.bell;
    bell.OnStateStart(nullptr);
    EXPECT_EQ(blocks().InactiveBlocks, (BlockFlags{{true, true, true, true, false, true}}));
    EXPECT_EQ(blocks().BigSymbols, BlockFlags::All(false));
    bell.OnStateEnd(nullptr);
    EXPECT_EQ(blocks().InactiveBlocks, before.InactiveBlocks);
    EXPECT_EQ(blocks().BigSymbols, before.BigSymbols);
    bell();
    EXPECT_FALSE(testHost.log.Starting("Main.DrawMovie FGAwardedBanner").empty());
}

// The bonus stage keeps the framework's bell and animation: a retrigger's bell shows no awarded banner and leaves the blocks
// as they are, and the animation names a cell's own movie, may be skipped, and neither tilts nor draws a block.
TEST_F(QIM173Test, TheBonusKeepsTheFrameworksBellAndAnimation) {
    Show(Plain());
    game.Stage = game.BonusStage;
    static_cast<Grid<int>&>(game.BonusUtility->VisibleSymbols) = game.MainUtility->VisibleSymbols;
    List<host::Award> awards{BlockAward(3, {0, 1}), BlockAward(1, {4})};
    game.GameResults["Bonus"].acts.push_back({.awards = awards, .nextStageKey = "Bonus"});
    testHost.bonus.movies.insert({"FGAwardedBanner", "M1_2x2", "M2_2x2", "M3_2x2"});
    game.LYT.Set("LAYERS.BigSymbolLayer", Tree("25"));
    BlockUtility& bonusBlocks = BlocksOf(*game.BonusUtility);
    bonusBlocks.InactiveBlocks = BlockFlags{{false, false, true, true, true, true}};
    bonusBlocks.BigSymbols = bonusBlocks.AnimateSymbols = BlockFlags{{true, true, false, false, false, false}};
    const BlockUtility before = bonusBlocks;
    State& bell = *game.BonusStates.bell;
    testHost.log.clear();
    bell.OnStateStart(nullptr);
    EXPECT_EQ(bonusBlocks.InactiveBlocks, before.InactiveBlocks);
    EXPECT_EQ(bonusBlocks.BigSymbols, before.BigSymbols);
    bell();
    bell.OnStateEnd(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Bonus.DrawMovie FGAwardedBanner").empty());

    Animate& animate = *game.BonusStates.animate;
    EXPECT_THAT(animate.GetMovieForPosition(1, 1).value_or(""), testing::Not(testing::EndsWith("_2x2")));
    game.LITE = false;
    EXPECT_TRUE(animate.CheckForSkip());
    animate.ProcessAnimations();
    animate.Finished = true;
    EXPECT_NE(animate.FinishState("animate"), "animate");
    for (const std::string& line : testHost.log.lines) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("SetTileMapper")));
        EXPECT_THAT(line, testing::Not(testing::StartsWith("Bonus.DrawMovie M"))) << "no block's movie";
    }
}

// Each frame of the win animation tilts the shown blocks by the angle step down to it and shrinks the others by 0.01125 down
// to the smallest scales; it lasts a second at least, however soon its blocks are done.
TEST_F(QIM173Test, TheAnimationTiltsTheShownBlocksAndShrinksTheOthersFrameByFrame) {
    Show(Plain());
    List<host::Award> awards{BlockAward(3, {0})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    game.MainUtility->parseAwards->HandleAnimate(game.CurrentAct().awards);
    Animate& animate = *game.MainStates.animate;
    animate.animatestarttimer = testHost.now;
    TileMappers& mappers = game.Ext<TileMappers>();
    const auto mapper = [&](int tileReel, int tileSegment) {
        const host::TileMapper& flat = mappers.Flat(tileReel, tileSegment);
        return std::vector<double>{flat.xangle, flat.yangle, flat.xscale, flat.yscale};
    };
    animate.Finished = true;
    animate.ProcessAnimations();
    EXPECT_FALSE(animate.Finished) << "under a second";
    EXPECT_THAT(mapper(1, 1), testing::Pointwise(testing::DoubleNear(1e-9), {0.25, 0.15, 1.0, 1.0})) << "shown";
    EXPECT_THAT(mapper(3, 2), testing::Pointwise(testing::DoubleNear(1e-9), {0.3, 0.2, 0.98875, 0.98875})) << "not shown";
    for (int frame = 0; frame < 30; ++frame) animate.ProcessAnimations();
    EXPECT_THAT(mapper(1, 1), testing::Pointwise(testing::DoubleNear(1e-9), {0.05, 0.05, 1.0, 1.0}));
    EXPECT_THAT(mapper(3, 2), testing::Pointwise(testing::DoubleNear(1e-9), {0.3, 0.2, 0.8, 0.7}));
    testHost.now += 1;
    animate.Finished = true;
    animate.ProcessAnimations();
    EXPECT_TRUE(animate.Finished);
}

// A block resting big is named by its first cell that is no wild, else its top-left one; a royal block shows the royal
// texture only while it is shown, and its own 2x2 picture while dimmed.
TEST_F(QIM173Test, ABigBlocksPictureIsItsNamingSymbolsOrTheRoyalTexture) {
    Grid<int> window = Plain();
    window[3] = {8, 0, 6, 6};
    window[4] = {0, 0, 7, 7};
    Show(window);
    blocks().BigSymbols[2] = true;
    const auto drawn = [&] {
        testHost.log.clear();
        (*game.MainUtility->DrawSymbols)();
        std::vector<std::string> big;
        for (const std::string& line : testHost.log.Starting("Main.DrawSprite "))
            if (line.find("_2x2") != std::string::npos || line.find("ReelTexture") != std::string::npos)
                big.push_back(line.substr(16, line.find(' ', 16) - 16));
        return big;
    };
    EXPECT_EQ(drawn(), std::vector<std::string>{"F9_2x2"}) << "dimmed";
    blocks().InactiveBlocks[2] = false;
    EXPECT_EQ(drawn(), std::vector<std::string>{"ReelTextureLP"}) << "shown";
    game.MainUtility->VisibleSymbols[3][1] = 0;
    game.VisibleSymbolAttr->Init();
    EXPECT_EQ(drawn(), std::vector<std::string>{"WW_2x2"}) << "four wilds";
    game.MainUtility->VisibleSymbols[4][2] = 4;
    game.VisibleSymbolAttr->Init();
    EXPECT_EQ(drawn(), std::vector<std::string>{"M2_2x2"}) << "the one cell that is no wild";
}

TEST_F(QIM173Test, LeavingTheAnimationSettlesEveryBlock) {
    Show(Plain());
    List<host::Award> awards{BlockAward(3, {0})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    game.MainUtility->parseAwards->HandleAnimate(game.CurrentAct().awards);
    testHost.log.clear();
    Animate& animate = *game.MainStates.animate;
    animate.Finished = true;
    EXPECT_NE(animate.FinishState("animate"), "animate");
    EXPECT_FALSE(testHost.log.Starting("Main.SetTileMapper TILEMAPPER1_1 0.05 0.05 1 1").empty()) << "shown: flat";
    EXPECT_FALSE(testHost.log.Starting("Main.SetTileMapper TILEMAPPER3_2 0.3 0.2 0.8 0.7").empty()) << "the others: smallest";
}

// A block's win movie tilts and shrinks with its block: the 2x2 movie of the animation and the trigger block's movie in
// each of its cells after the free games both draw through the block's flat mapper, unturned.
TEST_F(QIM173Test, BlockMoviesDrawThroughTheirBlocksFlatMapper) {
    Grid<int> window = Plain();
    window[3] = {3, 6, 1, 1};
    window[4] = {3, 7, 1, 1};
    Show(window);
    testHost.main.movies.insert({"M2_2x2", "B1NoText"});
    for (const char* layer : {"BigSymbolLayer", "SymbolDim", "Banners"}) game.LYT.Set(Cat("LAYERS.", layer), Tree("25"));
    blocks().AnimateSymbols[5] = true;
    BlockSymbolOf(game).DrawBigSymbol(3, 3, "M2_2x2", 2, 2, 5, false);
    List<host::Award> awards{BlockAward(1, {4})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    game.MainStates.returnFromBonusWinCycle->DrawAward(game.CurrentAct().awards[1]);
    for (const std::string_view movie : {"M2_2x2", "B1NoText"}) {
        ASSERT_TRUE(testHost.main.movieDrawn.contains(movie)) << movie;
        const host::MovieDraw& drawn = testHost.main.movieDrawn.find(movie)->second;
        EXPECT_EQ(drawn.renderKey, "TILEMAPPER2_2") << movie;
        EXPECT_EQ(drawn.rotation, ZeroRot) << movie;
    }
}

// The beat of the running loop, as the test moves it on.
int beat = 1;
int CurrentBeat(Sound&, std::string_view, double) {
    return beat;
}

TEST_F(QIM173Test, SpinsWithoutAWinBuildTheSpinMusicOnTheBeatAndAWinStopsIt) {
    beat = 1;
    game.Sound->GetCurrentBeat = CurrentBeat;
    const auto started = [this] { return testHost.log.Starting("Main.PlaySound ReelSpin"); };
    const auto frame = [this] {
        testHost.now += 0.1;
        game.Event->Update();
    };
    testHost.randoms = {0.9};
    game.Event->Trigger("Mainspin:Start");
    EXPECT_EQ(started(), (std::vector<std::string>{"Main.PlaySound ReelSpinIntro", "Main.PlaySound ReelSpin2 loop"})) << "1 or 2 first";

    // The next spin's layer waits for the running loop's next beat.
    testHost.log.clear();
    testHost.randoms = {0.1};
    game.Event->Trigger("Mainspin:Start");
    frame();
    frame();
    EXPECT_EQ(started(), (std::vector<std::string>{"Main.PlaySound ReelSpinIntro"}));
    beat = 2;
    frame();
    EXPECT_EQ(started().back(), "Main.PlaySound ReelSpin1 loop");

    // With all four playing, one accent a spin.
    for (const double random : {0.6, 0.9}) {
        testHost.randoms = {random, random};
        game.Event->Trigger("Mainspin:Start");
        frame();
        ++beat;
        frame();
    }
    testHost.log.clear();
    testHost.randoms = {0.0};
    game.Event->Trigger("Mainspin:Start");
    frame();
    ++beat;
    frame();
    EXPECT_EQ(started(), (std::vector<std::string>{"Main.PlaySound ReelSpinIntro", "Main.PlaySound ReelSpin5"}));

    testHost.log.clear();
    game.Event->Trigger("Mainanimate:Start");
    EXPECT_EQ(testHost.log.Starting("Main.StopSound ReelSpin").size(), 8);
    testHost.log.clear();
    testHost.randoms = {0.0};
    game.Event->Trigger("Mainspin:Start");
    EXPECT_EQ(started().back(), "Main.PlaySound ReelSpin1 loop") << "from one layer again";
}

// The layers' record and members belong to the reel-spin sound: the first spin marks its layer playing there, and a win
// forgets the layers through the record's Reset, which a later layer may replace.
TEST_F(QIM173Test, TheSpinLayersAreMembersOfTheReelSpinSound) {
    testHost.randoms = {0.9};
    game.Event->Trigger("Mainspin:Start");
    SpinLayers& layers = ReelSpinLayersOf(game);
    EXPECT_EQ(layers.isPlaying, (std::array<bool, 4>{false, true, false, false}));
    static int resets;
    resets = 0;
    layers.Reset.Wrap([](Previous<&SpinLayers::Reset> previous, ReelSpinSound& self) {
        ++resets;
        previous(self);
    });
    game.Event->Trigger("Mainbell:Start");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(layers.isPlaying, (std::array<bool, 4>{}));
}

TEST_F(QIM173Test, AnAwardChangeLightsItsBlocksAndPlaysTheirMoviesOnlyForTwoOrMore) {
    Show(Plain());
    List<host::Award> awards{BlockAward(3, {0, 3}), BlockAward(8, {2})};
    game.GameResults["Main"].acts.push_back({.awards = awards});
    WinCycle& winCycle = *game.MainStates.winCycle;
    testHost.now = 5;
    for (const auto& [shown, lit, animating] :
         {std::tuple(2, BlockFlags{{true, true, false, true, true, true}}, BlockFlags::All(false)),
          std::tuple(1, BlockFlags{{false, true, true, false, true, true}}, BlockFlags{{true, false, false, true, false, false}})}) {
        host::Award* const award = (*winCycle.CycleAward)(winCycle);
        ASSERT_TRUE(award);
        EXPECT_EQ(award->ofAKindCount, BlocksOf(awards[shown]).size());
        EXPECT_EQ(blocks().InactiveBlocks, lit) << shown;
        EXPECT_EQ(blocks().AnimateSymbols, animating) << shown;
        EXPECT_EQ(winCycle.Ext<BlockWinCycle>().NumberOfBlocks, award->ofAKindCount);
        EXPECT_EQ(winCycle.Ext<BlockWinCycle>().DrawWinTimer, 5);
    }
}

// A block's picture in the win cycle is kept from frame to frame: a wild come into the cell that names the block, or a
// name that the host gives anew, shows at the next drawing.
TEST_F(QIM173Test, AnAwardsBlockFollowsItsSymbolsAndTheirNamesFromFrameToFrame) {
    Show(Plain());
    game.LYT.Set("LAYERS.SymbolDim", 10);
    const host::Award award = BlockAward(3, {0});
    WinCycle& winCycle = *game.MainStates.winCycle;
    const auto drawn = [&](std::string_view picture) {
        testHost.log.clear();
        winCycle.DrawAward(award);
        return testHost.log.Starting(Cat("Main.DrawSprite ", picture, " ")).size();
    };
    // The block's first cell that is no wild, to the right of its top-left one, names it.
    EXPECT_EQ(drawn("M3_2x2"), 1u);
    game.MainUtility->VisibleSymbols[2][1] = 0;
    EXPECT_EQ(drawn("XL_2x2"), 1u) << "a wild in the naming cell";
    testHost.symbolNames[6] = "XN";
    EXPECT_EQ(drawn("XN_2x2"), 1u) << "a name given anew";
}

// What the symbols drawn by the spinner and at rest learn is kept from frame to frame: what the host declares between two
// frames must show at the next.
TEST_F(QIM173Test, TheSymbolsDrawnFollowTheHostsAnswersFromFrameToFrame) {
    game.LYT.Set("LAYERS.OversizedStatic", Tree("40"));
    const int staticLayer = BlockSymbolOf(game).Shared(game).staticLayer;
    Show(Plain());
    // The layers of the draws of the symbol M1 in a frame of the spinner, by the resting top half of column 3.
    const Ref<SpinRecord> record = game.Make<SpinRecord>();
    record->reelIndex = 3;
    record->state = "Done";
    Column above{9}, below{9};
    const auto spinnerLayersOfM1 = [&] {
        testHost.log.clear();
        {
            const UpdateShape shape(game);
            const HalfUpdate halves(game);
            game.Reel->Draw(*record, game.MainUtility->VisibleSymbols[3], above, below);
        }
        std::set<std::string> layers;
        for (const std::string& line : testHost.log.Starting("Main.DrawSprite M1 ")) layers.insert(line.substr(line.rfind(' ') + 1));
        return layers;
    };
    EXPECT_EQ(spinnerLayersOfM1(), std::set<std::string>{Cat(staticLayer)});
    testHost.attributes[3] = "Oversized";
    EXPECT_EQ(spinnerLayersOfM1(), std::set<std::string>{"40"});

    const auto restingCellsOfM1 = [this] {
        testHost.log.clear();
        game.MainUtility->DrawSymbols();
        return testHost.log.Starting("Main.DrawSprite M1 ").size();
    };
    testHost.main.sprites.erase("M1");
    EXPECT_EQ(restingCellsOfM1(), 0);
    testHost.main.sprites.insert("M1");
    EXPECT_EQ(restingCellsOfM1(), 4) << "once the host has the sprite";
}

// A resting frame draws the reels as the one before drew them only while all that they were drawn from stays: whatever
// changes between two frames shows in the next, as a frame drawn with nothing kept shows it.
TEST_F(QIM173Test, TheRestingReelsFollowWhatTheyAreDrawnFromFromFrameToFrame) {
    Show(Plain());
    for (const std::string_view sprite : {"WW", "M1", "M2", "M3", "XL", "XR", "F9"}) testHost.main.sprites.emplace(sprite);
    DrawSymbols& draw = *game.MainUtility->DrawSymbols;
    // The sprites drawn, then how many keys a layer was asked.
    static int keysAsked;
    const auto frame = [&] {
        testHost.log.clear();
        keysAsked = 0;
        draw();
        std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite ");
        drawn.push_back(Cat(keysAsked, " keys asked"));
        return drawn;
    };
    Grid<SymbolCell>& cells = game.MainUtility->SymbolAttr();
    VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    // Block 2 (columns 3 and 4, rows 1 and 2) shows M1, M2, XL and XR; it is named by its first cell that is no wild.
    const FrameChange steps[] = {
        {"nothing", [] {}},
        {"a cell's name", [&] { cells[2][3].name = "M3"; }},
        {"a cell hidden", [&] { cells[5][1].show = false; }},
        {"the static layer", [&] { game.LYT.Set("LAYERS.SymbolStatic", Tree("33")); }},
        {"a cell's point", [&] { ActiveSettings(game).reel[4][2].x += 7; }},
        {"a block drawn big", [&] { blocks().BigSymbols[2] = true; }},
        {"the block's symbols", [&] { visible[4][1] = 0; }},
        {"the block's royal namer", [&] { visible[3][2] = 8; }},
        {"the royal block lit", [&] { blocks().InactiveBlocks[2] = false; }},
        {"a sprite gone", [&] { testHost.main.sprites.erase("M2"); }},
        {"a layer's sprite keys",
         [&] {
             BlockSymbolOf(game).GetSpriteObj.Wrap([](Previous<&BlockSymbol::GetSpriteObj> previous, Symbol& self, int reel, int segment) {
                 ++keysAsked;
                 return previous(self, reel, segment);
             });
         }},
    };
    ExpectKeptFramesFollow(draw, frame, steps);
}

TEST_F(QIM173Test, AHalfIsDrawnWhereTheSpinnersNumberingPutsItFromUpdateToUpdate) {
    Show(Plain());
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    const Settings& settings = ActiveSettings(game);
    // The resting ninth half, drawing row 3 of column 3 (M2) at its first cell.
    const Ref<SpinRecord> record = game.Make<SpinRecord>();
    record->reelIndex = 9;
    record->state = "Done";
    Column above{9}, below{9};
    const auto placeOfM2 = [&] {
        testHost.log.clear();
        {
            const UpdateShape shape(game);
            const HalfUpdate halves(game);
            game.Reel->Draw(*record, game.MainUtility->VisibleSymbols[3], above, below);
        }
        const std::vector<std::string> lines = testHost.log.Starting("Main.DrawSprite M2 ");
        return lines.empty() ? std::string() : lines.front();
    };
    // On the host's window of six reels by two rows, the ninth reel of two cells begins at row 3 of column 3 row by row; of
    // one cell, at row 2 of column 3 row by row and at row 1 of column 5 reel by reel.
    struct Case {
        bool rowMajor;
        int perReel, column, row;
    };
    for (const Case& each : {Case{true, 2, 3, 3}, {true, 1, 3, 2}, {false, 1, 5, 1}, {true, 2, 3, 3}}) {
        game.LYT.Set("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", Tree(each.rowMajor));
        spinner.NumSegmentsPerIndReel = each.perReel;
        const CellPoint& cell = settings.Cell(each.column, each.row);
        EXPECT_EQ(placeOfM2(), fmt::format("Main.DrawSprite M2 {} {} {}", cell.x, cell.y, BlockSymbolOf(game).Shared(game).staticLayer))
            << (each.rowMajor ? "row by row, " : "reel by reel, ") << each.perReel << " cells a reel";
    }
}

// The update draws a half straight to the host through a kept record of the sprite: a symbol crossing the half's window while
// it spins is cut there, and drawn whole again at rest, always under its block's key.
TEST_F(QIM173Test, AHalfsSymbolIsCutOnlyWhileItCrossesItsWindow) {
    Show(Plain());
    game.Reel->CalculateOffset.Wrap([](Previous<&Reel::CalculateOffset>, Reel&, SpinRecord&) { return 40.0; });
    // The top half of column 3, M1 over XL: spinning 40 pixels down, XL crosses the window's bottom.
    const Ref<SpinRecord> record = game.Make<SpinRecord>();
    record->reelIndex = 3;
    Column above{9}, below{9};
    for (const auto& [state, cut] : {std::pair("Spinning", true), {"Done", false}, {"Spinning", true}}) {
        record->state = state;
        testHost.main.spriteDrawn.clear();
        {
            const UpdateShape shape(game);
            HalfUpdate halves(game);
            halves.Draw(*record, game.MainUtility->VisibleSymbols[3], above, below);
        }
        const host::SpriteDraw& drawn = testHost.main.spriteDrawn.at("XL");
        EXPECT_EQ(drawn.source.has_value(), cut) << state;
        EXPECT_EQ(drawn.renderKey, "TILEMAPPER2_1") << state;
    }
}

TEST_F(QIM173TabletTest, OnlyTheBlocksNotShownAreDimmedWhateverLayerIsAsked) {
    testHost.main.sprites.insert({"Fade_2x2", "BezelDim"});
    tablet.LYT.Set("LAYERS.SymbolDim", Tree("30"));
    BlocksOf(*tablet.MainUtility).InactiveBlocks = BlockFlags{{false, true, false, false, false, false}};
    testHost.log.clear();
    tablet.Platform->UI->DrawDimOnReelArea(3);
    const int dim = tablet.Layer("SymbolDim");
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite"),
              (std::vector<std::string>{Cat("Main.DrawSprite Fade_2x2 538 89 ", dim), Cat("Main.DrawSprite BezelDim 540 90 ", dim)}));
    BlocksOf(*tablet.MainUtility).InactiveBlocks = BlockFlags::All(false);
    testHost.log.clear();
    tablet.Platform->UI->DrawDimOnReelArea(3);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite").empty());
}

TEST_F(QIM173TabletTest, ABlockWinIsDescribedByItsAmountAndTheBetByPlayingAreas) {
    host::Award award = BlockAward(3, {0, 1});
    EXPECT_EQ(tablet.MainUtility->DescribeAward->DescribeScatterWin(award), "InGame.TessarelPays");
    EXPECT_EQ(testHost.log.Starting("Main.SetVarValue TessarelPays").size(), 1);
    EXPECT_EQ(tablet.SystemText->BetMessageDef(), "InGame.Tessarel.PlayingAreas");
    tablet.Platform->UI->Customize();
    EXPECT_EQ(tablet.Platform->UI->Ext<MobileUI>().PerLineTag, "common_MultiplierMeter");
    EXPECT_EQ(tablet.Platform->UI->Ext<MobileUI>().LinesTag, "InGame.Tessarel.Areas");
}

}  // namespace
}  // namespace rw::test
