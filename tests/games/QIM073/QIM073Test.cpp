#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

Point CellMiddle(Game& game, int reel, int segment) {
    const Settings& settings = *game.Settings2;
    const CellPoint& cell = settings.Cell(reel, segment);
    return {cell.x + settings.symbolWidth / 2, cell.y + settings.symbolHeight / 2};
}

// The pick of reel 3, segment 4 names the outro's static after that cell; the static stands on reel 2, segment 1 from
// the outro's first frame to its last. The intro plays CC's movie under the one intro sound, and the free spins hold
// CC's banner alone.
TEST(QIM073, TheOutroIsNamedAfterThePickedCellAndStandsOnReelTwoThenTheMajorsBannerIsHeld) {
    Play play(PackConfig("game-QIM073"), "TABLET/VRX");
    Game& game = play.game();
    ASSERT_TRUE(play.Enter("major", "Main:PickLoop"));
    // The main list holds no "PickOneBanner": the banner shown stays, held.
    const int banner = game.BannerManager->currentBanner;
    EXPECT_TRUE(game.BannerManager->frozen);
    play.Tap(CellMiddle(game, 3, 4));
    EXPECT_EQ(PBMajorOf(game).GetOutroName(), "PickAnim34");
    EXPECT_EQ(game.BannerManager->currentBanner, banner);

    play.trace.clear();
    ASSERT_TRUE(play.Until("Main:PickOutro"));
    for (int frame = 0; frame < 600 && play.session.StateName() == "Main:PickOutro"; ++frame) play.session.Step();
    const CellPoint& cell = game.Settings2->Cell(2, 1);
    const std::vector<std::string> outro = play.Lines({"sprite \"PickAnim"});
    ASSERT_THAT(outro, Not(IsEmpty()));
    EXPECT_THAT(outro, Each(HasSubstr(fmt::format("sprite \"PickAnim34\" {} {} ", cell.x, cell.y))));

    play.trace.clear();
    for (int frame = 0; frame < 600 && !game.InBonus(); ++frame) play.session.Step();
    ASSERT_TRUE(game.InBonus());
    EXPECT_THAT(play.Lines({"movie \"TransitionIntroCC\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"TransitionIntro\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"PlaySound", "\"TransitionIntroCC\""}), IsEmpty());
    BannerManager& banners = *game.BannerManager;
    EXPECT_TRUE(banners.frozen);
    for (const Banner& entry : banners.Current()) EXPECT_EQ(entry.enabled, entry.tag == "CCStacked") << entry.tag;
}

TEST(QIM073, TheSmallerSymbolArtSetsTheStaticScalesAndTheOptionButtonsAreGone) {
    Play play(PackConfig("game-QIM073"));
    const Settings& settings = *play.game().Settings2;
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 208);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / 144);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_FALSE(settings.doubleUpButton || settings.gameOptionsButton || settings.denomButton || settings.autoPlayButton);
    EXPECT_EQ(settings.banner->y, 18);
    EXPECT_EQ(settings.totalWin->x, 720);
}

}  // namespace
}  // namespace rw::test
