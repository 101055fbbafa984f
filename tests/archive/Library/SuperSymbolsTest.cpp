// The older base's super symbols, enabled by the layout alone: decoding and its errors, the search above a window whose
// Above is one row deep, the older rules of the break-up, the visible portion and panning, the reel getters, and the stack
// check that an empty list of stack records switches on.
#include <gmock/gmock.h>

#include <cmath>

#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

// Five reels of three rows; symbol 11 is the filler, codes from 1000 up are indicators.
struct ArchivedSuperSymbols : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    Game& game = Boot({{"SUPERSYMBOLS/INDICATOR_INDEX", "1000"}, {"SUPERSYMBOLS/FILLER_INDEX", "11"}});
    SuperSymbols& supers = Supers(game);
    StageUtility& utility = *game.MainUtility;

    Game& Boot(std::initializer_list<std::pair<std::string, std::string>> scene) {
        testHost.SetScene(scene);
        testHost.symbolNames = {"WW", "B1", "M1", "M2", "M3", "F5", "F6", "F7", "F8", "F9", "FF", "FF"};
        testHost.symbolCount = 12;
        Game& booted = archive.Boot();
        booted.MainUtility->VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) {
            booted.MainUtility->VisibleSymbols.push_back({2, 3, 4});
            booted.MainUtility->VisibleSymbols.Above.push_back({5});
        }
        return booted;
    }
    VisibleSymbolGrid& Cells() { return utility.VisibleSymbols; }
    std::string DecodingError(int code) {
        try {
            supers.GetSuperSymbolByIndex(code);
        } catch (const Error& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(ArchivedSuperSymbols, ALayoutWithoutAnIndicatorIndexHasNoSuperSymbols) {
    ArchiveGame plain;
    Game& other = plain.Boot();
    SuperSymbols& none = Supers(other);
    EXPECT_FALSE(none.On());
    EXPECT_FALSE(none.IsIndicator(0)) << "no symbol counts as an indicator";
    other.Event->Trigger("RefreshLayout");
    EXPECT_EQ(other.Reel->GetSymbolWidth(2305), ActiveSettings(other).symbolWidth) << "the reels keep their plain getters";
    EXPECT_TRUE(supers.On());
}

TEST_F(ArchivedSuperSymbols, ACodeDecodesToItsSizeAndSymbolAndAMalformedOneIsANamedError) {
    const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(235);
    EXPECT_EQ(info.size, (SuperSize{2, 3}));
    EXPECT_EQ(info.symbol, 5);
    EXPECT_EQ(info.name, "F5_SS") << "one art per symbol";
    supers.UseMultipleMovies = true;
    EXPECT_EQ(supers.GetSuperSymbolByIndex(235).name, "F5_2x3");

    EXPECT_EQ(DecodingError(335), "");
    EXPECT_THAT(DecodingError(12), HasSubstr("the super-symbol code 12 is malformed")) << "fewer than three digits";
    EXPECT_THAT(DecodingError(1035), HasSubstr("malformed")) << "a height of 0";
    EXPECT_THAT(DecodingError(2035), HasSubstr("malformed")) << "a width of 0";
    EXPECT_THAT(DecodingError(3399), HasSubstr("symbol 99, which the Main stage lacks"));
}

// The older reels keep one row above the window, which lies directly above it: a block whose indicator stands there shows its
// lower two rows, from the window's top, and its fillers find it.
TEST_F(ArchivedSuperSymbols, AnIndicatorInTheOneRowAboveTheWindowIsFoundAndShowsItsLowerRows) {
    Cells().Above[2][1] = 3302;
    for (int reel = 2; reel <= 4; ++reel) Cells()[reel][1] = Cells()[reel][2] = 11;
    Cells().Above[3][1] = Cells().Above[4][1] = 11;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(4, 2, Cells(), &Cells().Above);
    ASSERT_TRUE(found.reel);
    EXPECT_EQ(*found.reel, 2);
    EXPECT_EQ(found.segment, -1);
    const VisibleRows rows = supers.CountVisibleSuperSegments(2, -1, {3, 3});
    EXPECT_EQ(rows.count, 2);
    EXPECT_EQ(rows.first, 1);
    const Settings& settings = ActiveSettings(game);
    const SuperSourceRect rect = supers.GetSuperSymbolSourceRect(2, -1, {3, 3});
    ASSERT_TRUE(rect.position);
    EXPECT_EQ(rect.position->y, settings.Cell(2, 1).y) << "drawn from the window's top";
    ASSERT_TRUE(rect.source);
    EXPECT_NEAR(rect.source->top, (3 * settings.symbolImageHeight) / 3, 1e-9) << "its top row's art cut away";

    Cells()[5][1] = 11;
    EXPECT_FALSE(supers.FindSuperSymbolIndicator(5, 1, Cells(), &Cells().Above).reel) << "no indicator: a plain symbol";
    EXPECT_TRUE(supers.CheckVisiblePortion(5, 1, Cells(), &Cells().Above, 0.9)) << "a cell of no block is wholly visible";
    EXPECT_TRUE(supers.CheckVisiblePortion(3, 1, Cells(), &Cells().Above, 0.5));
    EXPECT_FALSE(supers.CheckVisiblePortion(3, 1, Cells(), &Cells().Above, 2.0 / 3));
    EXPECT_FALSE(supers.IsSuperSymbol(2, -2)) << "a row that Above lacks holds no indicator";
}

// The search stays in its big-reel group; the reels past the end of the text form one of their own, even where the text's
// last reel is '0' as the reels of no group are.
TEST_F(ArchivedSuperSymbols, TheIndicatorSearchStaysInTheGroupAndTheReelsPastTheTextAreAGroupOfTheirOwn) {
    Cells()[4][1] = 2205;
    Cells()[5][1] = 11;
    for (const auto& [reels, found] : {std::pair{"01100", true}, {"0110", false}, {"01110", false}, {"", true}}) {
        SCOPED_TRACE(reels);
        supers.SuperSymbolReel = reels;
        EXPECT_EQ(supers.FindSuperSymbolIndicator(5, 1, Cells(), &Cells().Above).reel.has_value(), found);
    }
}

// Nothing wins, so nothing breaks; the saved symbols stay for the revert that pairs with the break-up.
TEST_F(ArchivedSuperSymbols, ABreakUpThatBreaksNothingPairsWithItsRevert) {
    Cells()[2][1] = 3302;
    utility.BuildSymbolAttr();
    VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
    const Grid<int> before = Cells();
    supers.ReplaceSuperSymbols(false);
    const auto* stacks = attributes.StacksOfStage();
    ASSERT_TRUE(stacks);
    const auto saved = stacks->find(&CellFieldOf<&SymbolCell::index>());
    ASSERT_NE(saved, stacks->end());
    EXPECT_EQ(saved->second.size(), 1u) << "kept for the revert";
    supers.RevertSuperSymbols();
    EXPECT_TRUE(saved->second.empty());
    EXPECT_EQ(static_cast<const Grid<int>&>(Cells()), before);
    EXPECT_EQ(game.HiddenSSTable.size(), 5u);
    for (const auto& [reel, rows] : game.HiddenSSTable) EXPECT_TRUE(rows.empty()) << reel;
}

// Nothing pans before a pan offset has read the offsets; a pan of no length moves nothing rather than dividing by 0.
TEST_F(ArchivedSuperSymbols, PanningWaitsForTheOffsetsAndAPanOfNoLengthStaysFinite) {
    Tree offsets = Tree::Table("PAN_OFFSETS");
    offsets.Set("ENABLED", Tree("TRUE"));
    testHost.tags["PAN_OFFSETS"] = offsets;
    supers.CheckAnimateMatrix = [](Game&, int, int, SuperSize) { return true; };
    Cells()[2][2] = 3302;
    EXPECT_FALSE(supers.AreAnySymbolsPanning()) << "the offsets are not read yet";
    AddPanState(game, [](Game&) { return std::string("winCycle"); });
    PanClock& clock = PanClockOf(game);
    clock.panDelta = 0;
    clock.PanDuration = 0;
    EXPECT_EQ(supers.PanSuperSymbols(2, 2), 0);
    EXPECT_TRUE(supers.AreAnySymbolsPanning()) << "the offset has read them";
    clock.PanDuration = 2;
    clock.panDelta = 2;
    EXPECT_EQ(supers.PanSuperSymbols(2, 2), ActiveSettings(game).symbolImageHeight) << "one row hangs below the window";
}

// The art's source size and the panning mask's divider are real numbers: a layout may give fractions of a cell or a pixel,
// which scale the art, its mask and its pan.
TEST_F(ArchivedSuperSymbols, TheArtsSourceSizeAndTheMasksDividerTakeFractions) {
    testHost.SetScene(
        {{"SS_SOURCE_SIZE/WIDTH", "1.5"}, {"SS_SOURCE_SIZE/HEIGHT", "2.5"}, {"DIVIDER/WIDTH", "2.5"}, {"DIVIDER/HEIGHT", "1.5"}});
    Settings& settings = *game.Settings2;
    settings.dividerWidth = 4;
    settings.dividerHeight = 2;
    const double W = 2 * settings.symbolWidth + 4, H = 2 * settings.symbolHeight + 2;
    const double art = 1.5 * settings.symbolImageWidth, artHigh = 2.5 * settings.symbolImageHeight;
    // A two-by-two block of M1 on rows 1 and 2: the art's divider is the settings'.
    Cells()[2][1] = 2202;
    const SuperSourceRect rect = supers.GetSuperSymbolSourceRect(2, 1, {2, 2});
    EXPECT_DOUBLE_EQ(rect.scale.x, W / (art + 0.5 * 4));
    EXPECT_DOUBLE_EQ(rect.scale.y, H / (artHigh + 1.5 * 2));
    // The mask's divider is the scene's.
    supers.DrawPanningMask(2, 1, {2, 2}, 10, false);
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Panning_Mask"].scaleX, W / (art + 0.5 * 2.5));
    EXPECT_DOUBLE_EQ(testHost.main.spriteDrawn["Panning_Mask"].scaleY, H / (artHigh + 1.5 * 1.5));
    // Two by three from row 2, hanging one row below the window: it pans by that row in the art's rows.
    supers.CheckAnimateMatrix = [](Game&, int, int, SuperSize) { return true; };
    Cells()[3][2] = 2302;
    const SymbolPan pan = supers.CheckSymbolPan(3, 2);
    EXPECT_EQ(pan.art, (ArtCells{1.5, 2.5}));
    EXPECT_DOUBLE_EQ(supers.PanDistance(3, 2, pan.size, pan.art), 2.5 / 3);
}

// With super symbols the reels size a code by its block, the art by its own cells, and the divider inside it by the
// override's width and height.
TEST_F(ArchivedSuperSymbols, TheReelsSizeACodeByItsBlock) {
    Reel& reel = *game.Reel;
    supers.UseMultipleMovies = true;
    supers.OverrideDividerSize = {4, 6};
    Settings& settings = *game.Settings2;
    settings.dividerWidth = 2;
    settings.dividerHeight = 3;
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(reel.GetSymbolWidth(2305), 2 * settings.symbolWidth + 2);
    EXPECT_EQ(reel.GetSymbolHeight(2305), 3 * settings.symbolHeight + 2 * 3);
    EXPECT_EQ(reel.GetImageWidth(2305, "F5_2x3"), 2 * settings.symbolImageWidth + 4);
    EXPECT_EQ(reel.GetImageHeight(2305, "F5_2x3"), 3 * settings.symbolImageHeight + 2 * 6);
    EXPECT_EQ(reel.GetSymbolName(2305), "F5_2x3");
    EXPECT_EQ(reel.GetSymbolWidth(5), settings.symbolWidth);
    supers.SuperSymbolIndex = 2305;
    EXPECT_EQ(reel.GetSymbolName(2305), "") << "at the index it keeps its plain name";
    EXPECT_EQ(reel.GetSymbolHeight(2305), 3 * settings.symbolHeight + 2 * 3) << "and is sized as a super symbol";
}

// The stack check runs once a game gives the stage an empty list of stack records.
struct ArchivedStackCheck : ArchivedSuperSymbols {
    void Land(std::initializer_list<int> columns) {
        int reel = 0;
        for (const int symbol : columns) Cells()[++reel] = {symbol, symbol, symbol};
        utility.AnimateMatrix = Grid<bool>::Filled(5, List<bool>::Filled(3, false));
    }
};

TEST_F(ArchivedStackCheck, ARunOfThreeFullReelsWithAWinBelowItsTopIsOneStack) {
    testHost.main.movies.insert("M1_3Reels");
    testHost.main.movies.insert("M2_3Reels");
    EXPECT_FALSE(utility.stackMovies);
    Land({2, 2, 2, 3, 3});
    utility.AnimateMatrix[1][2] = true;
    EXPECT_EQ(utility.StackCheck(), 0) << "no list, no check";
    utility.stackMovies.emplace();
    EXPECT_EQ(utility.StackCheck(), 1);
    const SuperStack& stack = (*utility.stackMovies)[1];
    EXPECT_EQ(stack.startReel, 1);
    EXPECT_EQ(stack.width, 3);
    EXPECT_EQ(stack.symbolName, "M1");

    utility.AnimateMatrix[1][2] = false;
    utility.AnimateMatrix[1][1] = true;
    EXPECT_EQ(utility.StackCheck(), 0) << "a win on the top row alone begins no stack";

    Land({2, 2, 2, 2, 2});
    utility.AnimateMatrix[3][3] = true;
    EXPECT_EQ(utility.StackCheck(), 1);
    EXPECT_EQ((*utility.stackMovies)[1].startReel, 3) << "the run begins on the reel that wins";

    // Two reels are no stack, even where a movie of that width exists.
    testHost.main.movies.insert("M1_2Reels");
    Land({2, 2, 3, 3, 3});
    utility.AnimateMatrix[1][2] = utility.AnimateMatrix[3][2] = true;
    EXPECT_EQ(utility.StackCheck(), 1) << "two reels are no stack";
    EXPECT_EQ((*utility.stackMovies)[1].symbolName, "M2");

    Land({4, 4, 4, 2, 2});
    utility.AnimateMatrix[1][3] = true;
    EXPECT_EQ(utility.StackCheck(), 0) << "a run without its movie";
}

}  // namespace
}  // namespace rw::test
