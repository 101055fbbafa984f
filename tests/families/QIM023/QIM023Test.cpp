/*
 * Boots a game of this family on a test host whose scene entries supply the layout numbers, then
 * checks the settings, the win movies and the drawing of the reels. The scene has to be filled
 * before the boot, because the settings are calculated from it there. Tests then publish another
 * stage's settings, change the visible symbols or trigger an event, and read the outcome from the
 * game's objects or from the host's log. A second fixture builds on the booted game, replacing its
 * geometry with square cells of 100 pixels and emptying the log, so that exact draw lines can be
 * compared.
 */
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM023/QIM023.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The test host's symbols by index: 0 "WW", 1 "B1" (the bonus symbol), 2 "M1", 3 "M2", 4 "M3", 5 "F5".
struct QIM023 : LayerGame {
    // The base class is constructed before this initialiser runs, so the boot can already write to
    // testHost.
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.scene = {{"SYMBOL/WIDTH", "224"},
                          {"SYMBOL/HEIGHT", "200"},
                          {"IMAGE_SOURCE/WIDTH", "320"},
                          {"IMAGE_SOURCE/HEIGHT", "300"},
                          {"ANIMATION_SOURCE/WIDTH", "280"},
                          {"ANIMATION_SOURCE/HEIGHT", "250"},
                          {"ANIMATION_OFFSET/X", "-20"},
                          {"ANIMATION_OFFSET/Y", "-10"},
                          {"REELS_TOP_LEFT/X", "160"},
                          {"REELS_TOP_LEFT/Y", "85"},
                          {"REELS_TOP_LEFT_BONUS/X", "180"},
                          {"REELS_TOP_LEFT_BONUS/Y", "95"},
                          {"DIVIDER/WIDTH", "4"},
                          {"DIVIDER/HEIGHT", "6"},
                          {"GAME_BEZEL/WIDTH", "1440"},
                          {"GAME_BEZEL/HEIGHT", "900"},
                          {"GAME_BEZEL_BONUS/X", "5"},
                          {"GAME_BEZEL_BONUS/WIDTH", "1400"},
                          {"GAME_BEZEL_BONUS/HEIGHT", "880"},
                          {"TORRIK_DESTINATION_3/X", "300"},
                          {"TORRIK_DESTINATION_3/Y", "40"}};
        return Boot({{"families/QIM023"}}, "16X10_3X5_SETTINGS", "16X10_3X5_SETTINGS_BONUS");
    }
};

struct QIM023Test : testing::Test, QIM023 {};

TEST_F(QIM023Test, EachStageHasTheTemplatesSettingsWithTheFamilysDifferences) {
    Settings& main = *game.Settings2;
    ASSERT_EQ(&main, game.Settings_Definition.get());
    EXPECT_EQ(std::tuple(main.symbolHeight, main.symbolImageWidth, main.symbolImageHeight), std::tuple(200, 320, 300));
    EXPECT_EQ(std::pair(main.symbolAnimationWidth, main.symbolAnimationHeight), std::pair(280.0, 250.0));
    EXPECT_EQ(main.symbolAnimationOffset, (Point{-20, -10}));
    EXPECT_TRUE(main.animationsLoop);
    EXPECT_FALSE(main.animationsLayout);
    // The third row is expected at 85 + 400 = 485. The scene's divider height of 6 is not added
    // between rows, or it would be 497.
    EXPECT_EQ(main.Cell(2, 3).y, 85 + 2 * 200) << "the rows touch";
    // One reel's step is the symbol width of 224 plus the divider width of 4, so the second reel
    // starts at 388.
    EXPECT_EQ(main.Cell(2, 1).x, 160 + 228) << "the template's divider between reels";
    EXPECT_EQ(std::pair(main.creditDisplay->y, main.betMeter->y), std::pair(705.0, 693.0));
    EXPECT_EQ(std::pair(main.messageArea->right.x, main.messageArea->right.y), std::pair(1337.0, 648.0));
    EXPECT_EQ(std::pair(main.denomButton->x, main.denomButton->y), std::pair(1250.0, 687.0));
    EXPECT_EQ(main.autoPlayButton->x, 1150);
    EXPECT_EQ(main.spinsPlayed->x, 190);
    EXPECT_EQ(main.backgroundDimensions.at("Bonus").Width, 1440) << "the main record keeps the template's bonus bezel";
    EXPECT_EQ(std::pair(main.Keys.Number("torrikSymbol14.x"), main.Keys.Number("torrikSymbol14.y")), std::pair(300.0, 40.0));
    EXPECT_EQ(main.Keys.Number("bonusBezel.x"), 112);
    EXPECT_FALSE(main.Keys.Has("symbolAnimationOffsets"));

    // Publishing points Settings2 at another record, so it has to be dereferenced again. The
    // reference taken above still names the main record.
    PublishSettings(game, "Bonus");
    Settings& bonus = *game.Settings2;
    ASSERT_EQ(&bonus, game.BonusSettings_Definition.get());
    EXPECT_EQ(bonus.Cell(1, 1).x, 180);
    EXPECT_EQ(bonus.Cell(1, 2).y, 95 + 200);
    EXPECT_EQ(bonus.spinsPlayed->x, 192);
    EXPECT_EQ(bonus.backgroundDimensions.at("Bonus").Width, 1400);
    EXPECT_EQ(bonus.backgroundOffsets->at("Bonus").x, 5);
    EXPECT_EQ(bonus.creditDisplay->y, 705) << "the main stage's differences too";
    EXPECT_EQ(bonus.Keys.Number("symbolAnimationOffsets.animationOffset.y"), 0.9);

    // Coming back gives 160 again and not the bonus start of 180: publishing the bonus settings
    // has not written into the main record.
    PublishSettings(game, "Main");
    EXPECT_EQ(game.Settings2->Cell(1, 1).x, 160);
}

TEST_F(QIM023Test, EveryWinningCellPlaysItsPlainMovieAndTheBonusSymbolItsLoop) {
    StageUtility& main = *game.MainUtility;
    // The cast assigns through the Grid base. The first inner list is reel 1, so its segments 1, 2
    // and 3 show M1, B1 and F5.
    static_cast<Grid<int>&>(main.VisibleSymbols) = Grid<int>{{2, 1, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
    testHost.main.movies = {"M1", "B1Loop", "B1WinCycle", "F5WinCycle"};
    game.LYT.Set("WINCYCLE.FLASH_BELOW_BET", true);
    game.GameResults["Main"].acts.push_back({.win = 1});
    WinCycle& winCycle = *game.MainStates.winCycle;
    struct Case {
        bool loop;
        int segment;
        std::optional<std::string> movie;
    };
    // The loop flag decides which name is looked for. With it on, F5 gets nothing although
    // F5WinCycle exists; with it off, M1 gets nothing although the plain M1 exists.
    for (const Case& c :
         {Case{true, 1, "M1"}, {true, 2, "B1Loop"}, {true, 3, std::nullopt}, {false, 1, std::nullopt}, {false, 3, "F5WinCycle"}}) {
        game.Settings2->animationsLoop = c.loop;
        EXPECT_EQ(winCycle.GetMovieForPosition(1, c.segment), c.movie) << c.loop << " " << c.segment;
    }
    // The last case left animationsLoop false, and only in that mode does the bonus symbol fall
    // back to its win cycle movie.
    testHost.main.movies.erase("B1Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "B1WinCycle") << "without a loop";
    game.Settings2->animationsLoop = true;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), std::nullopt) << "looping, the bonus symbol has its loop or nothing";
    EXPECT_EQ(game.BonusStates.winCycle->GetMovieForPosition(1, 1), "M1") << "the bonus stage's copy";
}

TEST_F(QIM023Test, TheBannerManagerIsQuietAboutMissingBanners) {
    EXPECT_TRUE(game.Debug->Flags.SuppressAssetWarnings);
}

// Cells of 100 pixels; symbol 4 (M3) is oversized.
struct QIM023Reels : QIM023Test {
    // Runs after the boot, so it overrides a finished main record. The sizes must be set before
    // CalculateSettings derives the cells from them, and the layers and the attribute hook must be
    // in place before Configure.
    QIM023Reels() {
        Settings& settings = *game.Settings2;
        settings.symbolWidth = settings.symbolHeight = settings.symbolImageWidth = settings.symbolImageHeight = 100;
        settings.reelStripStart = {0, 0};
        settings.dividerWidth = 0;
        settings.CalculateSettings({3, 3, 3, 3, 3});
        // The two depths differ so that the number at the end of a logged draw tells which layer
        // was used.
        for (const auto& [layer, depth] : {std::pair{"SymbolStatic", 10}, {"OversizedStatic", 20}})
            game.LYT.Set(Cat("LAYERS.", layer), depth);
        // Only the Oversized attribute of symbol 4 is forced on. Every other question still goes
        // to the previous handler, so the remaining attributes keep their values.
        game.MainStage->CheckSymbolAttr.Wrap(
            [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
                return (attribute == "Oversized" && symbol == 4) || previous(self, symbol, attribute);
            });
        game.Reel->Configure();
        // Drops what has been kept per symbol and logged so far, so that a test sees only its own
        // draws.
        game.Reel->drawInfo.clear();
        testHost.log.clear();
    }
    // Puts a spin record in the place of reel 1, replacing one set earlier. The table holds the
    // Ref, so the returned reference stays valid until the next call replaces the record.
    SpinRecord& Record(std::string_view state, int advances = 1) {
        const Ref<SpinRecord> record = game.Make<SpinRecord>();
        record->state = state;
        record->advances = advances;
        record->currentAdvanceCount = 30;
        game.SpinnerState.Grow(1) = record;
        return *record;
    }
};

TEST_F(QIM023Reels, AnOversizedSymbolOverhangsWhileItsReelRestsAndIsCutWhileItScrolls) {
    struct Case {
        std::string state;
        int advances, segment;
        double rowOffset;
        bool whole;
    };
    // A symbol is whole in the resting and bucking states and during BounceDown, and cut during
    // Advance and BounceUp. The last case shows that the state alone does not decide: at rest, but
    // with a row offset of -1, it is cut.
    for (const Case& c : {Case{"Done", 1, 2, 0, true},
                          {"BuckUp", 1, 2, 0, true},
                          {"BuckDown", 1, 2, 0, true},
                          {"Advance", 5, 2, 0, false},
                          {"BounceDown", 30, 3, 0, true},
                          {"BounceUp", 30, 2, 0, false},
                          {"Done", 1, 1, -1, false}}) {
        Record(c.state, c.advances);
        testHost.log.clear();
        // Lowered so far that a cut symbol loses half of it at the window's edge.
        const DrawnSymbol drawn = game.Reel->DrawSymbol(4, 1, c.segment, 0, c.segment == 2 ? 150 : 50, c.rowOffset);
        const std::string where = c.state + " " + std::to_string(c.segment);
        // An empty source rectangle means that the symbol was drawn uncut.
        EXPECT_EQ(!drawn.source, c.whole) << where;
        EXPECT_THAT(testHost.log.lines, testing::ElementsAre(testing::EndsWith(c.whole ? " 20" : " 10"))) << where;
    }
}

TEST_F(QIM023Reels, SymbolsGoToTheStageUnscaledByTheBridgeAndTheirCutIsNotRounded) {
    // The draw object is set to the slot, yet the logged line below begins with Main: the reel
    // draws on the stage regardless.
    game.SymbolDrawObject = game.Slot;
    // The first row starts at 0, so at -10.5 exactly 10.5 pixels lie above the window. The cut
    // keeps the half pixel instead of becoming 10 or 11.
    const DrawnSymbol drawn = game.Reel->DrawSymbol(2, 1, 1, 0, -10.5, 0);
    ASSERT_TRUE(drawn.source);
    EXPECT_EQ(drawn.source->top, 10.5);
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.DrawSprite M1 0 0 10"));

    host::XBridge bridge{.Enabled = true, .Scale = 2};
    testHost.host.xBridge = &bridge;
    // The bridge doubles everything, but the symbol scale must still be 1 by 1 after configuring
    // anew with it.
    game.Reel->Configure();
    EXPECT_EQ(game.Reel->GetSymbolScale(2), (Point{1, 1}));
    // The host holds the address of a local variable, so the pointer is cleared before that
    // variable goes out of scope; the host outlives the test body.
    testHost.host.xBridge = nullptr;
}

TEST_F(QIM023Reels, AStageSwapForgetsWhatTheDrawerKeptOfEachSymbol) {
    // Drawing is what fills the entry for symbol 2. Without this call the map would be empty
    // anyway and the check after the swap would prove nothing.
    game.Reel->DrawSymbol(2, 1, 1, 0, 0, 0);
    EXPECT_EQ(game.Reel->drawInfo.at(2).name, "M1");
    game.Event->Trigger("SwapStages:Bonus");
    EXPECT_TRUE(game.Reel->drawInfo.empty());
}

}  // namespace
}  // namespace rw::test
