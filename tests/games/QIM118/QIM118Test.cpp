// The game QIM118 on the development host: cell animations that play the covering super symbol, the looping masks, and the
// main stage's foreground and logo, which the bonus stage does not draw.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "games/QIM118/QIM118.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr std::string_view Foreground = "Main.sprite \"Foreground\"", Logo = "Main.sprite \"Logo_Overlay\"";

// The three-by-three stands at reel 2, row 1 of the window; reel 1, row 1 holds a major M1 of one cell.
struct QIM118 : Play {
    QIM118() : Play(PackConfig("game-QIM118")) {
        Start("super-win");
        Until("Main:winCycle");
    }
    std::size_t Count(std::initializer_list<std::string_view> texts) const { return Lines(texts).size(); }
};

// Animating the indicator's cell plays the super symbol's movie, unscaled, with its looping mask one layer above it on every
// frame; the result is the super movie's and is kept.
TEST(QIM118Test, TheIndicatorCellPlaysItsSuperSymbolWithTheMaskAboveIt) {
    QIM118 play;
    Game& game = play.game();
    const std::size_t movies = play.Count({"Main.movie \"M1_3x3\" 384 85 -5 0.875 0.875"});
    const std::size_t masks = play.Count({"Main.movie \"Panning_Mask\" 384 85 -4"});
    const bool playing = game.Symbol->Animate(2, 1, "M1", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(playing, !game.Stage->MovieIsDone("M1_3x3"));
    EXPECT_EQ(game.Symbol->Ext<CellAnimation>().isAnimating, playing);
    EXPECT_EQ(play.Count({"Main.movie \"M1_3x3\" 384 85 -5 0.875 0.875"}), movies + 1);
    EXPECT_EQ(play.Count({"Main.movie \"Panning_Mask\" 384 85 -4"}), masks + 1);
}

// A major symbol of one cell gets the looping mask on the static layer while the win cycle is not zoomed, and none with it.
TEST(QIM118Test, AMajorCellGetsItsMaskOnlyWhileTheWinCycleIsNotZoomed) {
    QIM118 play;
    Game& game = play.game();
    const auto animate = [&] {
        game.Symbol->Animate(1, 1, "M1", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    };
    const std::string_view mask = "Main.movie \"Panning_Mask\" 160 85 -10";
    std::size_t before = play.Count({mask});
    animate();
    EXPECT_EQ(play.Count({mask}), before + 1);
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    before = play.Count({mask});
    animate();
    EXPECT_EQ(play.Count({mask}), before);
}

// The super symbol's static draws at the scale of its source cut, the host's cross-bridge scale not applied again, and at
// rest gets no mask.
TEST(QIM118Test, ASuperStaticDrawsAtItsCutsScaleAndUnmaskedAtRest) {
    QIM118 play;
    Game& game = play.game();
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    game.host.xBridge = &bridge;
    const SuperSourceRect rect = Supers(game).GetSuperSymbolSourceRect(2, 1, {3, 3});
    ASSERT_TRUE(rect.position);
    ASSERT_EQ(rect.pan, 0);
    const std::size_t masks = play.Count({"\"Panning_Mask\""});
    game.Symbol->Ext<SuperDraw>().Draw(2, 1, "M1_3x3", {3, 3});
    game.host.xBridge = nullptr;
    const std::vector<std::string> drawn = play.Lines({"Main.sprite \"M1_3x3\""});
    ASSERT_THAT(drawn, Not(IsEmpty()));
    EXPECT_THAT(drawn.back(),
                testing::HasSubstr(fmt::format(" {} {} -10 {} {} ", rect.position->x, rect.position->y, rect.scale.x, rect.scale.y)));
    EXPECT_EQ(play.Count({"\"Panning_Mask\""}), masks);
}

// The foreground is drawn on every main frame, the logo only while no win banner shows a count; the bonus draws neither.
TEST(QIM118Test, TheMainStageDrawsItsForegroundAndTheLogoWithoutAWinBannerCount) {
    QIM118 play;
    Game& game = play.game();
    std::size_t foreground = play.Count({Foreground}), logo = play.Count({Logo});
    CommonRender& render = *game.MainUtility->CommonRender;
    game.BannerManager->WIN_BANNER_QTY = 3;
    render();
    EXPECT_EQ(play.Count({Foreground}), foreground + 1);
    EXPECT_EQ(play.Count({Logo}), logo);
    game.BannerManager->WIN_BANNER_QTY = 0;
    render();
    EXPECT_EQ(play.Count({Logo}), logo + 1);
    // Both at the screen's corner on layer 5, plain, whole and unscaled.
    for (const std::string_view sprite : {Foreground, Logo})
        EXPECT_THAT(play.Lines({sprite}).back(), testing::HasSubstr("\" 0 0 5 1 1 - - ")) << sprite;

    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    foreground = play.Count({Foreground});
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_EQ(play.Count({Foreground}), foreground);
    EXPECT_THAT(play.Lines({"Bonus.sprite \"Foreground\""}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
