#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// The diamond: the outer reels start a cell lower than the middle one, the next ones half a cell, on one x step.
TEST(QIM040Settings, TheReelsCentreOnTheMiddleOne) {
    Play play(PackConfig("game-QIM040"));
    const Settings& settings = ActiveSettings(play.game());
    const double h = settings.symbolHeight, step = settings.symbolWidth + settings.dividerWidth;
    for (int reel = 1; reel <= 5; ++reel) EXPECT_DOUBLE_EQ(settings.Cell(reel, 1).x, settings.reelStripStart.x + (reel - 1) * step);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).y, settings.Cell(3, 1).y + h);
    EXPECT_DOUBLE_EQ(settings.Cell(5, 1).y, settings.Cell(3, 1).y + h);
    EXPECT_DOUBLE_EQ(settings.Cell(2, 1).y, settings.Cell(3, 1).y + h / 2);
    EXPECT_DOUBLE_EQ(settings.Cell(4, 4).y, settings.Cell(3, 1).y + 3.5 * h);
    EXPECT_EQ(settings.dividerY.size(), 5);
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, settings.symbolWidth / 224);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, settings.symbolHeight / 136);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.x, 1.1);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    // The points that differ from the five-by-three template's.
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(0.0, -80.0));
    EXPECT_EQ(std::pair(*settings.backgroundX, *settings.backgroundY), std::pair(0.0, 0.0));
    EXPECT_FALSE(settings.groupedPaylines);
    ASSERT_TRUE(settings.creditDisplay && settings.betMeter && settings.totalSpins && settings.messageArea && settings.doubleUpButton);
    EXPECT_EQ(std::pair(settings.creditDisplay->x, settings.creditDisplay->y), std::pair(412.0, 812.0));
    EXPECT_EQ(std::pair(settings.betMeter->x, settings.betMeter->y), std::pair(888.0, 800.0));
    EXPECT_EQ(settings.totalSpins->x, 248);
    EXPECT_EQ(std::pair(settings.messageArea->right.x, settings.messageArea->right.y), std::pair(1287.0, 750.0));
    EXPECT_FALSE(settings.doubleUpButton->width);
    EXPECT_EQ(settings.denomButton->x, 1304);
}

TEST(QIM040Banners, BothStagesShowTheirOwnAndHoldTheAwardedBannerBack) {
    Play play(PackConfig("game-QIM040"));
    const BannerManager& banners = *play.game().BannerManager;
    ASSERT_EQ(banners.MainBanners.size(), 3);
    EXPECT_EQ(banners.MainBanners[2].tag, "5TriggersBonus");
    EXPECT_FALSE(banners.MainBanners[3].enabled);
    EXPECT_EQ(banners.BonusBanners[2].tag, "5RetriggerBonus");
    EXPECT_FALSE(banners.BonusBanners[3].enabled);
}

// The layout asks for the base underscore at launch, and again after a reload; the game keeps it off both times, and a
// launch turns it off before the framework's launch reads it.
TEST(QIM040Underscore, TheBaseUnderscoreNeverStartsAtLaunch) {
    Play play(PackConfig("game-QIM040"));
    Game& game = play.game();
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_FALSE(game.LYT.IsTrue("SOUND.START_BASE_UNDERSCORE_ON_START"));
    EXPECT_THAT(play.Lines({"event UnderScoreMusic:Start"}), IsEmpty());
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
    game.MainUtility->LYTOverride();
    EXPECT_FALSE(game.LYT.IsTrue("SOUND.START_BASE_UNDERSCORE_ON_START"));
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
    game.MainUtility->OnGameLaunch();
    EXPECT_FALSE(game.LYT.IsTrue("SOUND.START_BASE_UNDERSCORE_ON_START"));
    EXPECT_THAT(play.Lines({"event UnderScoreMusic:Start"}), IsEmpty());
}

// Every free spin plays the reel-spin sound from its start and stops it at its end; the main spin does not.
TEST(QIM040BonusSpin, EachFreeSpinPlaysTheReelSpinSoundWhileItSpins) {
    Play play(PackConfig("game-QIM040"));
    play.Settle("bonus-spin-sound", 200000);
    const int spins = std::ranges::count(play.States(), "Bonus:spin");
    EXPECT_GT(spins, 0);
    EXPECT_EQ(play.Lines({"sound Bonus.PlaySound \"ReelSpin1\""}).size(), spins);
    EXPECT_EQ(play.Lines({"sound Bonus.StopSound \"ReelSpin1\""}).size(), spins);
    EXPECT_THAT(play.Lines({"sound Main.PlaySound \"ReelSpin1\""}), IsEmpty());
}

}  // namespace
}  // namespace rw::test
