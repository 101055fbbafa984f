/*
 * Boots the family with a four-row layout on the test host, then checks its settings, its win
 * boxes and the pieces drawn behind winning cells. Rows and scene values reach the host before the
 * boot, and the settings are compared with them afterwards. The two win cycle tests call the
 * drawing methods directly, without a spin, and read the result from the host's printed lines or
 * its log.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM063Test : LayerTest {
    Game& game = BootFourRows();

    Game& BootFourRows() {
        testHost.rows = 4;
        testHost.SetScene({{"SYMBOL/HEIGHT", "168"},
                           {"ANIMATION_OFFSET/X", "-3"},
                           {"ANIMATION_OFFSET/Y", "-4"},
                           {"DIVIDER/HEIGHT", "6"},
                           {"SYMBOL_ANIM_SCALE/X", "2"},
                           {"SYMBOL_ANIM_SCALE/Y", "2"}});
        return Boot({{"families/QIM063"}}, "16X10_4X5_SETTINGS");
    }
};

TEST_F(QIM063Test, TheSettingsShowTheBetPerLineAsAMultiplier) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(std::pair(*settings.backgroundX, *settings.backgroundY), std::pair(0.0, -40.0));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-3, -4}));
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1, 1})) << "not the layout's";
    // Rows lie 168 apart, the symbol height alone: the layout's divider height of 6 adds nothing
    // to the step.
    EXPECT_EQ(settings.Cell(1, 2).y - settings.Cell(1, 1).y, 168);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.messageArea->left.y), std::pair(474.0, 776.0));
    EXPECT_FALSE(settings.doubleUpButton || settings.gameOptionsButton || settings.denomButton || settings.autoPlayButton);
}

TEST_F(QIM063Test, BonusSymbolsWinInRedBoxesInBothStages) {
    testHost.printed.clear();
    for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
        // White goes in below, so the green part tells the boxes apart: 0 for the red box of
        // symbol 1, 1 where symbol 3 keeps its white. A missing symbol would print as -1 and a
        // missing tint as 1.
        winCycle->DrawWinBox = [](WinCycle& self, std::optional<int> symbol, int, int, const host::Tint& color, bool, bool) {
            self.game.Print("box {} {}", symbol.value_or(-1), color ? color->green : 1.0);
        };
        winCycle->DrawWinIndicator(1, 1, 1, Surface::GenerateColor(1, 1, 1, 1), false, false);
        winCycle->DrawWinIndicator(3, 1, 2, Surface::GenerateColor(1, 1, 1, 1), false, false);
    }
    EXPECT_THAT(testHost.printed, testing::ElementsAre("box 1 0", "box 3 1", "box 1 0", "box 3 1"));
}

// With the background image on, a winning cell gets the background's own piece, never the tile sprite "BG".
TEST_F(QIM063Test, NoTileSpriteIsDrawnBehindWinningCells) {
    // Both sprites exist on the host, so the absence of a BG draw cannot be put down to a missing
    // sprite.
    testHost.main.sprites = {"BG", "Background"};
    for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
        EXPECT_EQ(winCycle->TileOverlayAsset, "");
        winCycle->UseBGImage = true;
        winCycle->BackgroundOverlayAsset = "Background";
    }
    game.MainStates.winCycle->DrawBackgroundOverlay(2, 2);
    EXPECT_TRUE(testHost.log.Starting("Main.DrawSprite BG").empty());
    EXPECT_FALSE(testHost.log.Starting("Main.DrawSprite Background").empty());
}

}  // namespace
}  // namespace rw::test
