// The older symbol drawer: resting symbols on the static layer, super symbols drawn whole from their indicator, and the
// super stacks' movies.
#include <gmock/gmock.h>

#include <cmath>

#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/Library/SuperStacks.h"
#include "common/Library/SuperSymbols.h"
#include "common/Platform.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

// Checks what the older drawer sends to the host by running it in a booted test game and reading
// the host's records. A test first gives the host its sprites or movies, then calls the drawer,
// then compares the log, or the last draw kept under a name, with what the settings and the layout
// say. The super-symbol and super-stack tests also replace hooks of the game with small functions
// whose results are easy to trace. The members depend on their order: the game is booted from the
// archive, and the symbol and the settings are taken from that game.
struct ArchivedSymbol : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    Symbol& symbol = *game.Symbol;
    const Settings& settings = ActiveSettings(game);

    ArchivedSymbol() {
        // The cast assigns the grid alone and leaves whatever else the visible symbols carry as
        // the boot set it. Five reels of three rows all hold symbol 2, so a test changes just the
        // cells it is about.
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 2));
        // The boot's own calls must not count among those that a test compares.
        testHost.log.clear();
    }
    // The prefix takes in sprites and movies alike, so an empty result means that neither was
    // drawn.
    std::vector<std::string> Drawn() { return testHost.log.Starting("Main.Draw"); }
};

TEST_F(ArchivedSymbol, ARestingSymbolDrawsOnTheStaticLayerEvenWhenOversized) {
    testHost.attributes[2] = "Oversized";
    testHost.main.sprites.insert("M1");
    symbol.Draw(2, 3, "M1");
    const CellPoint& cell = settings.Cell(2, 3);
    EXPECT_THAT(Drawn(), testing::ElementsAre(fmt::format("Main.DrawSprite M1 {} {} {}", cell.x, cell.y, game.Layer("SymbolStatic"))));
}

// In a game without super symbols no cell holds an indicator: the host's 65535, for a cell that it has no symbol for, draws
// nothing.
TEST_F(ArchivedSymbol, ACellThatTheHostHasNoSymbolForDrawsNothingWithoutSuperSymbols) {
    // The case rests on this: with super symbols on, a cell whose sprite is missing could be taken
    // for an indicator.
    ASSERT_FALSE(Supers(game).On());
    game.MainUtility->VisibleSymbols[2][3] = 65535;
    EXPECT_NO_THROW(symbol.Draw(2, 3, "NoSuchSprite"));
    EXPECT_THAT(Drawn(), testing::IsEmpty());
}

// The older drawer scales by the settings and the layout alone: a bridge of twice the size changes no static, movie or
// static in a movie's place.
TEST_F(ArchivedSymbol, StaticsAndMoviesKeepTheirScalesUnderTheHostsBridge) {
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    game.host.xBridge = &bridge;
    testHost.main.sprites = {"M1", "M1Still"};
    testHost.main.movies = {"M1Win"};
    // Width and height differ, so that a mix-up of the two would show in the scales below.
    game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.width", 0.5);
    game.LYT.Set("MOVIE_PROPERTIES.M1Win.All.height", 0.25);
    symbol.Draw(2, 3, "M1");
    symbol.Animate(2, 3, "M1Win", false);
    symbol.AnimateStatic(2, 3, "M1Still", false, std::nullopt, 1, 1);
    // The bridge is local to this test and the game outlives it, so the pointer must go before the
    // bridge does.
    game.host.xBridge = nullptr;
    EXPECT_EQ(testHost.main.spriteDrawn.at("M1").scaleX, settings.horizontalSymbolScale);
    EXPECT_EQ(testHost.main.spriteDrawn.at("M1").scaleY, settings.verticalSymbolScale);
    EXPECT_EQ(testHost.main.movieDrawn.at("M1Win").scaleX, 0.5);
    EXPECT_EQ(testHost.main.movieDrawn.at("M1Win").scaleY, 0.25);
    EXPECT_EQ(testHost.main.spriteDrawn.at("M1Still").scaleX, settings.horizontalSymbolScale);
}

// A layout that asks the current drawer for a monochrome look leaves the older statics in their colours through the animate
// and win-cycle states, and the shader untouched.
TEST_F(ArchivedSymbol, TheStatesLeaveTheStaticsInTheirColours) {
    testHost.main.sprites.insert("M1");
    // The host has the shader, so a drawer that wanted it could use it; without this the empty log
    // below would prove little.
    testHost.main.shaders = {"MONOCHROMESHADER"};
    for (const auto& [section, event] :
         {std::pair{"PRESENTATION.ANIMATE.MONOCHROME", "Mainanimate:Start"}, std::pair{"WINCYCLE.MONOCHROME", "MainwinCycle:Start"}}) {
        game.LYT.Set(Cat(section, ".DRAW_MONOCHROME"), true);
        game.LYT.Set(Cat(section, ".MAIN_DESATURATION"), 0.8);
        game.Event->Trigger(event);
        symbol.Draw(1, 1, "M1");
        // An empty key means that the sprite was drawn with no render attributes.
        EXPECT_EQ(testHost.main.spriteDrawn["M1"].renderKey, "") << event;
    }
    EXPECT_THAT(testHost.log.Starting("Main.MONOCHROME"), testing::IsEmpty());
}

// Symbol 3302 at reel 2, row 1 is three by three of symbol 2; the cells it covers hold the filler 0.
TEST_F(ArchivedSymbol, ACellWithoutItsSpriteDrawsTheSuperSymbolItsIndicatorStarts) {
    // The sprite M1 is never given to the host in this test, so each call takes the path for a
    // missing sprite.
    symbol.Draw(2, 1, "M1");
    EXPECT_THAT(Drawn(), testing::IsEmpty()) << "without the super-symbol library no cell is an indicator";

    SuperSymbols& supers = game.Ext<SuperSymbols>();
    // The limit of 1000 splits this test's values: 3302 is an indicator, while the filler 0 and
    // the plain symbol 2 are not.
    supers.IsSuperSymbol = [](Game& game, int reel, int row) { return game.MainUtility->VisibleSymbols[reel][row] >= 1000; };
    supers.GetSuperSymbol = [](Game&, int, int) { return SuperSymbolInfo{.name = "M1_3x3", .size = {3, 3}, .symbol = 2}; };
    supers.GetSuperSymbolSourceRect = [](Game&, int reel, int row, SuperSize) {
        // Reel 2, row 1 gives 100 * 2 = 200 and 10 * 1 = 10, the position expected in the log. No
        // source is set, and the art is still drawn.
        return SuperSourceRect{.position = Point{100.0 * reel, 10.0 * row}, .scale = {2, 2}};
    };
    game.MainUtility->VisibleSymbols[2][1] = 3302;
    game.MainUtility->VisibleSymbols[3][1] = 0;
    testHost.main.sprites.insert("M1_3x3");
    // The bezel's layer is passed on purpose, to show that it gives way to the static one.
    symbol.Draw(2, 1, "M1", game.Layer("Bezel"));
    symbol.Draw(3, 1, "M1");
    EXPECT_THAT(Drawn(), testing::ElementsAre(fmt::format("Main.DrawSprite M1_3x3 200 10 {}", game.Layer("SymbolStatic"))))
        << "the whole super symbol, once, on the static layer whatever the caller gave; the filler draws nothing";
    EXPECT_EQ(testHost.main.spriteDrawn["M1_3x3"].scaleX, 2);
}

// A super symbol's movie plays clipped to the window on the movies' layer; art that has panned draws the mask there too, and
// one that lies off the reels draws nothing.
TEST_F(ArchivedSymbol, ASuperSymbolsMovieIsClippedAndMaskedWhereItPans) {
    SuperSymbols& supers = game.Ext<SuperSymbols>();
    supers.GetSuperSymbolSourceRect = [](Game&, int reel, int, SuperSize) {
        // With neither source nor position the result stands for art off the reels, which makes
        // Animate return false.
        if (reel == 5) return SuperSourceRect{};
        // The pan other than zero is what calls for the mask; the top of 30 must reach the movie's
        // source unchanged.
        return SuperSourceRect{.source = Rect{.left = 0, .top = 30, .right = 300, .bottom = 300}, .position = Point{10, 20}, .pan = 4};
    };
    supers.DrawPanningMask = [](Game& game, int reel, int row, SuperSize, int layer, bool asMovie) {
        // The mask is printed instead of drawn, so its cell, layer and last flag can be compared
        // as text.
        game.Print("mask {} {} {} {}", reel, row, layer, asMovie);
    };
    testHost.main.movies.insert("M1_3x3");
    testHost.printed.clear();
    SuperDraw& super = symbol.Ext<SuperDraw>();
    EXPECT_TRUE(super.Animate(2, 1, "M1_3x3", {3, 3}));
    const host::MovieDraw& drawn = testHost.main.movieDrawn.at("M1_3x3");
    EXPECT_EQ(drawn.layer, game.Layer("SymbolAnimation"));
    // Stops the test here if there is no clip, since the next line reads through it.
    ASSERT_TRUE(drawn.source);
    EXPECT_EQ(drawn.source->top, 30);
    EXPECT_THAT(testHost.printed, testing::ElementsAre(fmt::format("mask 2 1 {} false", game.Layer("SymbolAnimation"))));
    testHost.log.clear();
    EXPECT_FALSE(super.Animate(5, 1, "M1_3x3", {3, 3}));
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::IsEmpty());
}

struct ArchivedSuperStack : ArchivedSymbol {
    SuperStackDrawing& stacks = SuperStackDrawingOf(game);
    // The stack covers reels 2, 3 and 4, hence the cells 2 and 4 in the sums below.
    const SuperStack stack{.startReel = 2, .width = 3};

    ArchivedSuperStack() {
        testHost.main.movies.insert("M1_Stack");
        // The expected scales come from this area and the host's movie frame of 200 by 200: 1000 /
        // 200 = 5 across and 600 / 200 = 3 down.
        game.Platform->Settings->reelArea = {.x = 100, .y = 50, .width = 1000, .height = 600};
    }
    // Gives the latest draw of the movie, and throws if there has been none.
    const host::MovieDraw& Movie() { return testHost.main.movieDrawn.at("M1_Stack"); }
};

TEST_F(ArchivedSuperStack, TheStackLayerWinsAndTheZoomLiftsTheMovieOverTheBezel) {
    stacks.AnimateSuperStack(stack, "M1_Stack", 3);
    EXPECT_EQ(Movie().layer, 3) << "the layer given";
    game.LYT.Set("LAYERS.StackAnimation", 77);
    stacks.AnimateSuperStack(stack, "M1_Stack", 3);
    EXPECT_EQ(Movie().layer, 77);
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    // The layout's 77 is still set here, so the zoom's layer is shown to win over it as well.
    stacks.AnimateCroppedSuperStack(stack, "M1_Stack");
    EXPECT_EQ(Movie().layer, std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1);
}

TEST_F(ArchivedSuperStack, AnUncroppedMovieFitsTheStackAndOneWithoutAFrameIsNotDividedBy) {
    game.LYT.Set("PRESENTATION.ANIMATE.SCALE_UNCROPPED_SUPERSTACK_ANIMATION", true);
    EXPECT_TRUE(stacks.AnimateSuperStack(stack, "M1_Stack", {}, 2.0));
    // Three symbols and the two dividers between them make the stack's width; the factor 2 given
    // to the call multiplies the horizontal scale, while the vertical one stays at 3.
    EXPECT_DOUBLE_EQ(Movie().scaleX, 2 * (3 * settings.symbolWidth + 2 * settings.dividerWidth) / 200);
    EXPECT_DOUBLE_EQ(Movie().scaleY, 600.0 / 200);
    EXPECT_EQ(Movie().x, settings.Cell(2, 1).x);

    // A width of zero would make the fitted scale infinite; the factor given is expected to stand
    // alone instead.
    game.MainStage->GetMovieWidth = [](GameStage&, std::string_view) { return 0.0; };
    stacks.AnimateSuperStack(stack, "M1_Stack", {}, 2.0);
    EXPECT_EQ(Movie().scaleX, 2) << "drawn as it is";
    EXPECT_TRUE(std::isfinite(Movie().scaleY));
}

TEST_F(ArchivedSuperStack, ACroppedMovieShowsTheStacksWidthFromItsMiddle) {
    const double scale = 1000.0 / 200;
    // The stack's width in the movie's own pixels: from the left edge of reel 2 to the right edge
    // of reel 4, divided by the scale and rounded to a whole number.
    const double length = std::floor((settings.Cell(4, 1).x + settings.symbolWidth - settings.Cell(2, 1).x) / scale + 0.5);
    for (const double offset : {0.0, 30.0}) {
        stacks.AnimateCroppedSuperStack(stack, "M1_Stack", {}, offset);
        ASSERT_TRUE(Movie().source) << offset;
        // The window is centred on the movie's middle, 100, moved by the offset. Were the length
        // 120, it would run from 40 to 160, and with the offset 30 from 70 to 190.
        EXPECT_DOUBLE_EQ(Movie().source->left, 100 + offset - length / 2) << offset;
        EXPECT_DOUBLE_EQ(Movie().source->right, 100 + offset + length / 2) << offset;
        EXPECT_DOUBLE_EQ(Movie().scaleX, scale) << offset;
    }
    // Drops the draws of the loop above, so that the empty log speaks for the last call alone.
    testHost.log.clear();
    game.MainStage->GetMovieHeight = [](GameStage&, std::string_view) { return 0.0; };
    stacks.AnimateCroppedSuperStack(stack, "M1_Stack");
    EXPECT_THAT(Drawn(), testing::IsEmpty()) << "a movie without a frame has no window to cut";
}

}  // namespace
}  // namespace rw::test
