/*
 * Checks the settings, stack movies and render steps of QIM078 by arranging a state by hand and
 * looking at what the game chose or drew. Most tests boot a game from layers on a test host whose
 * scene and platform are filled in beforehand, then read its settings, its objects or the sprites
 * the host recorded. The cropped stack is checked in a full Play session instead, because its
 * numbers come from the draw lines of the trace.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <sstream>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/STACKS/Stacks.h"
#include "games/QIM012/QIM012.h"
#include "games/QIM078/QIM078.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using QIM078::WildStacks;

// The LayerGame base is built before the game member, so BootOn can already use testHost while it
// initialises that reference. The render tests construct this directly, with a new one for each
// platform or case, so sprites recorded in one pass cannot satisfy the next.
struct QIM078 : LayerGame {
    explicit QIM078(std::string platform = "PROTOTYPE") : game(BootOn(platform)) {}

    // What goes on testHost has to be there before Boot starts the game from it. The LAYERS values
    // are set on the booted game, so only lookups made after the boot see them.
    Game& BootOn(const std::string& platform) {
        testHost.slot.movies.insert("B1");
        // Scales exist for stacks of 3 and 5 but not of 4, which lets the settings test see what a
        // missing width reads as.
        testHost.SetScene({{"BORDER_SCALING.3_STACK/X", "1.5"},
                           {"BORDER_SCALING.3_STACK/Y", "1.25"},
                           {"BORDER_SCALING.5_STACK/X", "1.1"},
                           {"BORDER_SCALING.5_STACK/Y", "1.2"},
                           {"PRESENTATION.ANIMATE/CROP_ANIMATION", "TRUE"},
                           {"PRESENTATION/SHOW_TRANSITION_ENVELOPE", "TRUE"}});
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        Game& booted = Boot({{"features/STACKS"}, {"games/QIM078"}}, "16X10_4X5_SETTINGS");
        booted.LYT.Set("LAYERS.TransitionFromBonus", 100);
        // The dim's expected layer counts from this: two below 200 is 198.
        booted.LYT.Set("LAYERS.Max", 200);
        booted.LYT.Set("LAYERS.UIBase", 50);
        booted.LYT.Set("LAYERS.XPMeter", 100);
        return booted;
    }
    // Every cell shows this symbol.
    void Showing(int symbol) {
        // Assigning through Grid<int> replaces all five reels of four cells at once. Only the main
        // stage's symbols are written.
        static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, symbol));
    }
    Animate& animate() { return *game.MainStates.animate; }

    Game& game;
};
struct QIM078Test : testing::Test, QIM078 {};

TEST_F(QIM078Test, TheSettingsCarryThePanelTheBorderScalesAndTheSecondGrid) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.creditMeter->x, settings.creditMeter->y), std::pair(340.0, 694.0));
    EXPECT_EQ(std::pair(settings.autoPlayButton->x, settings.autoPlayButton->y), std::pair(1080.0, 690.0));
    // Joined by ||, so the check fails if even one of the three is present.
    EXPECT_FALSE(settings.leftGauge || settings.creditLabel || settings.informationMeter);
    EXPECT_EQ(settings.horizontalAnimationScale, settings.symbolWidth / 256);
    EXPECT_EQ(settings.verticalAnimationScale, settings.symbolHeight / 166);
    // The layout's X scales across, into the field named height.
    EXPECT_EQ(std::pair(settings.Keys.Number("BorderScaling.Width3.height"), settings.Keys.Number("BorderScaling.Width3.width")),
              std::pair(1.5, 1.25));
    EXPECT_EQ(settings.Keys.Number("BorderScaling.Width4.height"), 0) << "a missing tag reads 0";
    const BonusGeometry& bonus = settings.Ext<BonusGeometry>();
    EXPECT_EQ(bonus.winBoxScale, (Point{settings.symbolWidth / 232, settings.symbolHeight / 150}));
    // 232 * 0.895 is 207.64, so the expected x is 147 + 207.64 + 8 = 362.64; the comparison allows
    // for rounding in the last digits.
    EXPECT_DOUBLE_EQ(bonus.bonusReel[2][2].x, 147 + 232 * 0.895 + 8);
}

// Cropping and wildness choose the movie; nothing stands in for it.
TEST_F(QIM078Test, TheMovieFollowsCroppingAndWildness) {
    const int wild = 0, ordinary = 2;
    // The stack stays the same in every row, name included, so a change in StackIsWild has to come
    // from the cells on show and not from "M1".
    const SuperStack stack{.startReel = 1, .width = 4, .symbolName = "M1"};
    for (const auto& [crop, symbol, movie] : {std::tuple(true, ordinary, "M1SuperStack"),
                                              {true, wild, "M1_4Reels"},
                                              {false, ordinary, "M1_4Reels"},
                                              {false, wild, "M1_4Reels"}}) {
        Showing(symbol);
        // Both stages' Animate objects are asked for a movie below, so both need the flag. The
        // symbols are filled for the main stage alone, and the bonus answer is still expected to
        // follow them.
        animate().CropAnimation = game.BonusStates.animate->CropAnimation = crop;
        EXPECT_EQ(animate().Ext<WildStacks>().StackIsWild(stack), symbol == wild);
        EXPECT_EQ(SuperStacksOf(animate()).GetSuperStackMovie(stack).name, movie) << crop << " " << symbol;
        EXPECT_EQ(SuperStacksOf(*game.BonusStates.animate).GetSuperStackMovie(stack).name, movie) << "the bonus copy carries it";
    }
}

// Five reels of an ordinary symbol show the whole movie from its middle, whatever the crop offset, under the width's border
// at the same point and layer; a wild stack is whole and has no border.
TEST(QIM078Stacks, ACroppedStackWearsItsBorderAndAWildOneIsWhole) {
    Play play(PackConfig("game-QIM078"));
    play.session.Step();
    Game& game = play.game();
    Animate& animate = *game.MainStates.animate;
    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 2));
    SuperStacksOf(animate).DrawSuperStack({.startReel = 1, .width = 5, .symbolName = "M1"}, "M1SuperStack", 40.0);
    const std::vector<std::string> movie = LastDrawOf(play, "movie", "M1SuperStack");
    // Field 6 is read next, so a shorter draw line has to end the test here.
    ASSERT_GE(movie.size(), 7u);
    double left = 0, top = 0, right = 0;
    // Field 6 holds the cut from the movie as comma-separated numbers; only left, top and right
    // are parsed, and fewer than three means there was no cut.
    ASSERT_EQ(std::sscanf(movie[6].c_str(), "%lf,%lf,%lf", &left, &top, &right), 3) << movie[6];
    const Settings& settings = ActiveSettings(game);
    // The span runs from the left edge of reel 1 to the right edge of reel 5, gaps between the
    // reels included.
    const double span = settings.Cell(5, 1).x + settings.symbolWidth - settings.Cell(1, 1).x, scaleX = std::stod(movie[3]);
    // The cut is in the movie's own pixels, so its width times the scale gives the width on
    // screen. A tolerance of scaleX allows one movie pixel of rounding.
    EXPECT_NEAR((right - left) * scaleX, span, scaleX);
    // The middle is 580, and the offset of 40 passed above must not move it.
    EXPECT_NEAR((left + right) / 2, 1160 / 2, 0.5);
    const std::vector<std::string> border = LastDrawOf(play, "sprite", "M1Border5");
    ASSERT_GE(border.size(), 5u);
    // The first three fields are the point and the layer; the scales that follow differ between
    // movie and border.
    EXPECT_EQ(std::vector(border.begin(), border.begin() + 3), std::vector(movie.begin(), movie.begin() + 3));
    EXPECT_EQ(std::stod(border[3]), 1.01);
    EXPECT_EQ(std::stod(border[4]), 1.04);

    static_cast<Grid<int>&>(game.MainUtility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(4, 0));
    SuperStacksOf(animate).DrawSuperStack({.startReel = 1, .width = 4, .symbolName = "WW"}, "WW_4Reels", std::nullopt);
    const std::vector<std::string> wild = LastDrawOf(play, "movie", "WW_4Reels");
    ASSERT_GE(wild.size(), 7u);
    // A dash stands where the cropped draw had its cut: the movie is drawn whole.
    EXPECT_EQ(wild[6], "-");
    EXPECT_THAT(play.Lines({"sprite \"WWBorder"}), testing::IsEmpty());
}

// The render's developer and progressive steps, counted.
struct Overlays {
    // Kept as an extension of the game, where the hooks below can reach it.
    int meters = 0, names = 0;
};

// On a dimmed phone the dim lies two below the top, the interface above it, and the base layer comes back; a tablet
// draws none. Neither draws the progressive meters, nor the symbol names while the developer flag asks for them.
TEST(QIM078Render, ADimmedPhoneDrawsTheGamesDimUnderTheInterface) {
    for (const std::string platform : {"SMARTPHONE", "TABLET"}) {
        QIM078 mobile(platform);
        Game& game = mobile.game;
        game.Platform->UI->GameIsDimmed = true;
        MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
        // The plus turns the lambda into a plain function pointer, which cannot capture; the count
        // therefore goes through self.game.
        ui.DrawProgressiveMeters = +[](PlatformUI& self) { ++self.game.Ext<Overlays>().meters; };
        ui.DrawSymbolNames = +[](PlatformUI& self) { ++self.game.Ext<Overlays>().names; };
        game.Platform->UI->Render(std::nullopt);
        // The second render repeats the first with the symbols flag on, and the counts are
        // compared after both, so a call from either one would show.
        game.Utility().flags.symbols = true;
        game.Platform->UI->Render(std::nullopt);
        EXPECT_EQ(std::pair(game.Ext<Overlays>().meters, game.Ext<Overlays>().names), std::pair(0, 0)) << platform;
        const bool phone = platform == "SMARTPHONE";
        EXPECT_EQ(mobile.testHost.slot.spriteDrawn.contains("common_Dim"), phone) << platform;
        if (phone) {
            EXPECT_EQ(mobile.testHost.slot.spriteDrawn.at("common_Dim").layer, 198);
        }
        EXPECT_EQ(game.Layer("UIBase"), 50) << platform;
    }
}

// The backdrop shows while a chain that began in the free games has moved on past its first state; not for one that began in
// the main game, nor for the first state or a transition alone.
TEST(QIM078Render, TheBackdropMarksAChainFromTheFreeGames) {
    struct Case {
        std::string stage;
        bool second, shown;
    };
    for (const auto& [stage, second, shown] : {Case{"Bonus", true, true}, {"Bonus", false, false}, {"Main", true, false}}) {
        QIM078 tablet("TABLET");
        Game& game = tablet.game;
        Transition& t = *game.Transition;
        const Ref<TransitionState> first = t.New({}, t.Condition->TimeElapsed(1), std::nullopt);
        const Ref<TransitionState> next = t.New({}, t.Condition->TimeElapsed(1), std::nullopt);
        first->Chain(*next);
        const Ref<TransitionState> current = second ? next : first;
        // The chain is never run here: the stage it began in is written by hand on whichever state
        // is current, and the render sees only that.
        current->StageAtStart = stage;
        game.CurrentTransition = current;
        game.Platform->UI->Render(std::nullopt);
        const auto drawn = tablet.testHost.slot.spriteDrawn.find("common_PaytableBackdrop");
        // Asserted so that the iterator is known to be valid before its layer is read in the shown
        // case.
        ASSERT_EQ(drawn != tablet.testHost.slot.spriteDrawn.end(), shown) << stage << " " << second;
        if (shown) {
            EXPECT_EQ(drawn->second.layer, 99);
        }
    }
}

}  // namespace
}  // namespace rw::test
