#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/Wait.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM083/QIM083.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Six reels of four rows whose row r shows the symbols 10 r + 1 to 10 r + 6 from the left.
struct RemixGame : LayerGame {
    Game& game = BootSixByFour();

    Game& BootSixByFour() {
        testHost.reels = 6;
        testHost.rows = 4;
        testHost.symbolCount = 50;
        testHost.symbolNames.clear();
        for (int symbol = 0; symbol < 50; ++symbol) testHost.symbolNames.push_back(Cat("S", symbol));
        testHost.SetScene({{"SYMBOL/WIDTH", "200"},
                           {"SYMBOL/HEIGHT", "170"},
                           {"SYMBOL/IMAGEWIDTH", "256"},
                           {"SYMBOL/IMAGEHEIGHT", "256"},
                           {"SYMBOL/ANIMWIDTH", "192"},
                           {"SYMBOL/ANIMHEIGHT", "166"},
                           {"REELS_TOP_LEFT/X", "120"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"REMIX/SLAM_SPEED_MODIFIER", "40"}});
        for (int row = 1; row <= 4; ++row) testHost.SetScene({{Cat("REMIX/REEL", row, "_SPEED"), "10"}});
        return Boot({{"families/QIM083"}}, "16X10_4X6_SETTINGS");
    }

    void Lay(int duration, List<int> stops) {
        for (int row = 1; row <= 4; ++row) testHost.SetScene({{Cat("REMIX/REEL", row, "_DURATION"), Cat(duration)}});
        StageUtility& main = *game.MainUtility;
        main.VisibleSymbols.clear();
        for (int reel = 1; reel <= 6; ++reel) {
            List<int>& column = main.VisibleSymbols.push_back({});
            for (int row = 1; row <= 4; ++row) column.push_back(10 * row + reel);
        }
        game.GameResults["Main"].acts = {{}, {.stops = std::move(stops)}};
        main.CurrentAct = 2;
    }

    // Frames 20 ms apart until the rows rest; the frames taken.
    int SpinToRest(int most = 2000) {
        RemixSpinner& remix = RemixOf(game);
        remix.StartRemix();
        for (int frame = 1; frame <= most; ++frame) {
            testHost.now += 0.02;
            if (remix.UpdateRemix()) return frame;
        }
        return -1;
    }

    List<int> Row(int row) {
        List<int> symbols;
        for (int reel = 1; reel <= 6; ++reel) symbols.push_back(game.MainUtility->VisibleSymbols[reel][row]);
        return symbols;
    }
};

struct RemixSpinnerTest : testing::Test, RemixGame {};

// A row ends turned by its stop, whatever the count: one no greater than the reels, which would leave some starting symbols
// in the row, makes one advance more than there are reels.
TEST_F(RemixSpinnerTest, EachRowEndsOnItsStop) {
    struct Case {
        int duration, stop;
        List<int> row1;
    };
    for (const Case& c : {Case{8, 0, {11, 12, 13, 14, 15, 16}},
                          {8, 2, {13, 14, 15, 16, 11, 12}},
                          {13, 5, {16, 11, 12, 13, 14, 15}},
                          {6, 2, {13, 14, 15, 16, 11, 12}},
                          {1, 2, {13, 14, 15, 16, 11, 12}},
                          {0, 2, {13, 14, 15, 16, 11, 12}}}) {
        RemixGame fresh;
        fresh.Lay(c.duration, {c.stop, 0, 0, 0});
        ASSERT_GT(fresh.SpinToRest(), 0) << c.duration << " " << c.stop;
        EXPECT_EQ(fresh.Row(1), c.row1) << c.duration << " advances to stop " << c.stop;
        EXPECT_EQ(fresh.Row(2), (List<int>{21, 22, 23, 24, 25, 26})) << "stop 0 leaves the row as it was";
        const int advances = RemixOf(fresh.game).reelState[1].advances;
        EXPECT_EQ(advances, std::max(7, c.duration));
    }
}

// A remix stop turns its row by 0 to 5 places: the wait refuses one outside that, which would wrap onto another picture
// than the act's, and names the act, the row and the stop.
TEST_F(RemixSpinnerTest, TheWaitRefusesARemixStopOutsideTheRow) {
    Wait& wait = *game.MainStates.wait;
    for (const int stop : {6, 19}) {
        Lay(8, {0, 0, stop, 0});
        EXPECT_THAT([&] { CheckAnswer(wait, game.GameResults["Main"]); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(Cat("act 2 stops row 3 at ", stop))));
    }
    Lay(8, {5, 0, 0, 3});
    EXPECT_NO_THROW(CheckAnswer(wait, game.GameResults["Main"]));
}

// The rows start 0.1 s apart and, alike, land from the top down, each with its sound; the host hears of every symbol
// of a row at each of its advances.
TEST_F(RemixSpinnerTest, RowsLandFromTheTopDownAndReportTheirSymbols) {
    Lay(8, {1, 2, 3, 4});
    RemixOf(game).StartRemix();
    for (int row = 1; row <= 4; ++row) EXPECT_DOUBLE_EQ(RemixOf(game).reelState[row].splineTime, -0.1 * (row - 1)) << row;
    testHost.main.sounds = {"RemixStop1", "RemixStop2", "RemixStop3", "RemixStop4"};
    ASSERT_GT(SpinToRest(), 0);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound RemixStop"), ElementsAre("Main.PlaySound RemixStop1", "Main.PlaySound RemixStop2",
                                                                               "Main.PlaySound RemixStop3", "Main.PlaySound RemixStop4"));
    EXPECT_EQ(testHost.log.Starting("Main.ThrowEvent").size(), 4u * 8 * 6);
    EXPECT_EQ(testHost.log.Starting("Main.PlayEventSound").size(), 4u * 8);
    EXPECT_THAT(testHost.log.Starting("Main.ThrowEvent"), testing::Contains("Main.ThrowEvent Symbol S11 1 Scatter_S11"));
}

// A slam speeds the rows up by the modifier over 10, and they still make every advance and land on their stops.
TEST_F(RemixSpinnerTest, ASlamOnlySpeedsTheRowsUp) {
    Lay(12, {3, 3, 3, 3});
    const int unslammed = SpinToRest();
    RemixGame slammed;
    slammed.Lay(12, {3, 3, 3, 3});
    RemixOf(slammed.game).StartRemix();
    RemixOf(slammed.game).slammed = true;
    int frames = 0;
    while (frames < 2000 && !RemixOf(slammed.game).UpdateRemix()) slammed.testHost.now += 0.02, ++frames;
    EXPECT_LT(frames * 2, unslammed);
    EXPECT_EQ(slammed.Row(4), Row(4));
    EXPECT_EQ(Row(4), (List<int>{44, 45, 46, 41, 42, 43}));
}

// The row spin ducks the music and keeps the base underscore from starting; at rest the base underscore starts on spins,
// whatever the layout gave, and the common spin sound's handler is registered once again.
TEST_F(RemixSpinnerTest, TheRowSpinHoldsTheUnderscoreBackUntilTheRowsRest) {
    for (const bool onSpin : {true, false}) {
        RemixGame remix;
        Game& game = remix.game;
        game.LYT.Set("SOUND.UNDERSCORE_DUCKING_REMIX_SPIN", Tree("0.4"));
        game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_SPIN", Tree(onSpin));
        remix.testHost.main.sounds.insert("Underscore");
        game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
        remix.Lay(8, {0, 0, 0, 0});
        game.MainStates.spin->Ext<RemixSpin>().RemixOnStateStart();
        EXPECT_FALSE(game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_SPIN")) << onSpin;
        EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.4);
        ASSERT_GT(remix.SpinToRest(), 0);
        EXPECT_TRUE(game.LYT.IsSet("SOUND.START_BASE_UNDERSCORE_ON_SPIN")) << onSpin;
        EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 1);
    }
}

// The row waits for every outro movie that exists; a symbol without one rests at once.
TEST_F(RemixSpinnerTest, TheRemixEndsOnlyOnceTheOutroMoviesHavePlayed) {
    Lay(8, {0, 0, 0, 0});
    const int plain = SpinToRest();
    RemixGame outro;
    outro.testHost.main.movieFrames = 120;
    outro.testHost.main.movies = {"S44RemixOutro4"};
    outro.testHost.slot.movies = {"S44RemixOutro4"};
    outro.Lay(8, {0, 0, 0, 0});
    const int waited = outro.SpinToRest();
    EXPECT_GT(waited, plain + 100);
}

// Prints each sprite drawn with its place and source rectangle.
void PrintSprite(Previous<&Surface::DrawSprite>, Surface& self, std::string_view name, double x, double y, int, const Tint&,
                 const Rect* source, double, double, const SpriteOptions&) {
    if (source)
        self.game.Print("{} {} {} rect {} {} {} {}", name, x, y, source->left, source->top, source->right, source->bottom);
    else
        self.game.Print("{} {} {} no rect", name, x, y);
}

// The window cuts a symbol that slides in on the left by the single image width, and one that slides out on the right by
// the image's width, doubled for an oversized symbol; one wholly outside shows nothing.
TEST_F(RemixSpinnerTest, SymbolsAreCutAtTheReelWindow) {
    SymbolSurface(game).DrawSprite.Wrap(PrintSprite);
    testHost.attributes[3] = "Oversized";
    struct Case {
        int symbol;
        double x;
        std::string drawn;
    };
    // The window runs from 120 to 1320; a symbol is 200 wide and its image 256.
    for (const Case& c : {Case{5, 20, "S5 120 85 rect 128 0 256 256"},
                          {3, 20, "S3 120 85 rect 128 0 512 512"},
                          {3, 1220, "S3 1220 85 rect 0 0 256 512"},
                          {5, 620, "S5 620 85 no rect"},
                          {5, -90, "S5 -90 85 rect 1 1 1 1"},
                          {20, 620, "S0 620 85 no rect"}}) {
        testHost.printed.clear();
        RemixOf(game).DrawSymbol(c.symbol, 1, c.x, 85);
        EXPECT_THAT(testHost.printed, ElementsAre(c.drawn)) << c.symbol << " at " << c.x;
    }
}

TEST_F(RemixSpinnerTest, BlankCellsSlideEmpty) {
    testHost.symbolNames[7] = "BG";
    testHost.symbolNames[8] = "";
    SymbolSurface(game).DrawSprite.Wrap(PrintSprite);
    testHost.printed.clear();
    for (const int symbol : {7, 8}) RemixOf(game).DrawSymbol(symbol, 1, 620, 85);
    EXPECT_TRUE(testHost.printed.empty());
}

}  // namespace
}  // namespace rw::test
