#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "features/STACKS/Stacks.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

struct QIM113 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        testHost.slot.movies.insert("B1");
        testHost.SetScene({{"PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS/MAIN", "TRUE"},
                           {"PRESENTATION.ANIMATE.ENABLE_SUPERSTACKS/BONUS", "TRUE"},
                           {"SS_FRAME_3/OFFSETX", "-12"},
                           {"SS_FRAME_3/OFFSETY", "-10"},
                           {"SS_FRAME_3/SCALE_X", "1.5"},
                           {"SS_FRAME_3/SCALE_Y", "0.5"}});
        Game& booted = Boot({{"features/STACKS"}, {"games/QIM113"}});
        booted.LYT.Set("LAYERS.SymbolAnimation", 20);
        booted.LYT.Set("LAYERS.Bezel", 30);
        return booted;
    }
    void DrawFrame(Animate& animate, int width) {
        testHost.log.clear();
        const SuperStack stack{.startReel = 2, .width = width, .symbolName = "M1"};
        SuperStacksOf(animate).DrawSuperStackOverlay(stack, Cat("M1_", width, "Reels"));
    }
};
struct QIM113Test : testing::Test, QIM113 {};

// At the layout's offset from the stack's first cell, two depths above the bezel that lies over the symbol movies.
TEST_F(QIM113Test, TheFrameStandsAtItsWidthsOffsetAboveTheBezel) {
    DrawFrame(*game.MainStates.animate, 3);
    const CellPoint& cell = ActiveSettings(game).Cell(2, 1);
    const host::SpriteDraw& frame = testHost.main.spriteDrawn.at("M1_3ReelsFrame3");
    EXPECT_EQ(std::tuple(frame.x, frame.y, frame.layer, frame.scaleX, frame.scaleY), std::tuple(cell.x - 12, cell.y - 10, 32, 1.5, 0.5));
    game.LYT.Set("LAYERS.Bezel", 5);
    DrawFrame(*game.MainStates.animate, 3);
    EXPECT_EQ(testHost.main.spriteDrawn.at("M1_3ReelsFrame3").layer, 22);
}

// A width that the layout has no tag for draws the frame at the first cell with no size.
TEST_F(QIM113Test, AWidthWithoutItsTagDrawsNothingVisible) {
    DrawFrame(*game.MainStates.animate, 4);
    const CellPoint& cell = ActiveSettings(game).Cell(2, 1);
    const host::SpriteDraw& frame = testHost.main.spriteDrawn.at("M1_4ReelsFrame4");
    EXPECT_EQ(std::tuple(frame.x, frame.y, frame.scaleX, frame.scaleY), std::tuple(cell.x, cell.y, 0.0, 0.0));
}

// A zoom halfway up, whose shift the frame must take as the stack movie does.
host::Point ZoomScale(Animate&, std::string_view) {
    return {1.25, 1.25};
}
host::Point ZoomShift(Animate&, int, int, double scaleX, double) {
    return {scaleX == 1.25 ? -7.0 : 0.0, -3};
}

// With the zoom on the frame grows and moves as the stack movie does.
TEST_F(QIM113Test, TheFrameFollowsTheZoom) {
    Animate& animate = *game.MainStates.animate;
    game.LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", "TRUE");
    animate.GetScale = ZoomScale;
    animate.GetOffset = ZoomShift;
    DrawFrame(animate, 3);
    const CellPoint& cell = ActiveSettings(game).Cell(2, 1);
    const host::SpriteDraw& frame = testHost.main.spriteDrawn.at("M1_3ReelsFrame3");
    EXPECT_EQ(std::tuple(frame.x, frame.y, frame.scaleX, frame.scaleY),
              std::tuple(cell.x - 12 - 7, cell.y - 10 - 3, 1.5 * 1.25, 0.5 * 1.25));
}

// The bonus copy of the animate state keeps the overlay that stood before the game's.
TEST_F(QIM113Test, TheFreeGamesDrawNoFrame) {
    EXPECT_TRUE(SuperStacksOf(*game.MainStates.animate).DrawSuperStackOverlay);
    EXPECT_FALSE(SuperStacksOf(*game.BonusStates.animate).DrawSuperStackOverlay);
}

// Played through: the main stacks of three and five reels are framed, the free games' stack is not.
TEST(QIM113Play, MainStacksAreFramedAndBonusStacksAreNot) {
    for (const auto& [gaffe, sprite] : {std::pair("superstack", "M1_3ReelsFrame3"), {"superstack-all", "M1_5ReelsFrame5"}}) {
        Play play(PackConfig("game-QIM113"));
        play.Settle(gaffe);
        EXPECT_FALSE(play.Lines({"draw Main.sprite \"", sprite}).empty()) << gaffe;
    }
    Play play(PackConfig("game-QIM113"));
    play.Settle("superstack-bonus", 60000);
    EXPECT_FALSE(play.Lines({"draw Bonus.movie \"M1_3Reels"}).empty());
    EXPECT_THAT(play.Lines({"Frame3"}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
