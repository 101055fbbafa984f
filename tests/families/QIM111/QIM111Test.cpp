/*
 * Boots a six-reel game with the QIM111 family and checks its settings, its banner lists and the
 * looping movie at the top of the background. The fixture hands the host a scene with fractional
 * offsets and scales, which the settings must carry over unrounded. The movie test calls the
 * common render directly and reads the order of draws and rewinds from the host's log.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM111 : LayerGame {
    Game& game = BootWithScenes();

    // The host gets 6 reels and 4 rows before Boot, to agree with the 4X6 settings that the boot
    // names.
    Game& BootWithScenes() {
        testHost.reels = 6;
        testHost.rows = 4;
        testHost.SetScene({{"REELS_TOP_LEFT/X", "130"},
                           {"REELS_TOP_LEFT/Y", "96"},
                           {"SYMBOL_ANIM_OFFSET/X", "-2.5"},
                           {"SYMBOL_ANIM_OFFSET/Y", "3.25"},
                           {"SYMBOL_ANIM_SCALE/X", "0.75"},
                           {"SYMBOL_ANIM_SCALE/Y", "1.5"}});
        return Boot({{"families/QIM111"}}, "16X10_4X6_SETTINGS");
    }

    // The top background's draws and rewinds, in order.
    std::vector<std::string> TopBackground() const {
        // The leading space in the suffix makes the movie's name a whole last word, so a longer
        // name that merely ends in the same letters is left out.
        std::vector<std::string> lines;
        for (const std::string& line : testHost.log.lines)
            if (line.ends_with(" BackgroundTop")) lines.push_back(line);
        return lines;
    }
};

struct QIM111Test : testing::Test, QIM111 {};

TEST_F(QIM111Test, TheSettingsAreTheTemplatesWithTheFamilysDifferences) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight), std::tuple(196, 148));
    EXPECT_EQ(std::tuple(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::tuple(196, 148));
    EXPECT_EQ(settings.reelStripStart, (Point{130, 96}));
    // The transitions are offset by the same point at which the reel strips start.
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(130.0, 96.0));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-2.5, 3.25})) << "real values";
    EXPECT_EQ(settings.symbolAnimationScale, (Point{0.75, 1.5})) << "real values";
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_FALSE(settings.banner) << "banners draw at the origin";
}

TEST_F(QIM111Test, TheBannerListsCarryTheWaysBannerInBothStages) {
    const BannerManager& banners = *game.BannerManager;
    std::vector<std::string> main, bonus;
    // A disabled banner gets " off" after its tag, so one comparison covers the order, the tags
    // and the enabled state.
    for (const Banner& entry : banners.MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : banners.BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, testing::ElementsAre("LogoBanner", "WaysBanner", "3InitiatesBanner", "FGAwardedBanner off", "VorpelBanner off"));
    EXPECT_THAT(bonus, testing::ElementsAre("FGBanner", "WaysBanner"));
}

// Drawn after the framework's render on the background layer, and started again in the frame after it ends; the bonus
// render is a copy and draws the bonus stage's own movie.
TEST_F(QIM111Test, TheTopBackgroundLoopsAfterTheRenderInBothStages) {
    testHost.main.movies.insert("BackgroundTop");
    testHost.bonus.movies.insert("BackgroundTop");
    // With a movie of two frames, the first two renders each draw once; the third finds the movie
    // at its end, so it rewinds it and draws again. That makes three draws and one rewind.
    testHost.main.movieFrames = 2;
    for (int frame = 0; frame < 3; ++frame) (*game.MainUtility->CommonRender)();
    EXPECT_THAT(TopBackground(), testing::ElementsAre("Main.DrawMovie BackgroundTop", "Main.DrawMovie BackgroundTop",
                                                      "Main.RewindMovie BackgroundTop", "Main.DrawMovie BackgroundTop"));
    EXPECT_EQ(testHost.main.movieDrawn.at("BackgroundTop").layer, game.Layer("Background"));
    EXPECT_EQ(testHost.log.lines.back(), "Main.DrawMovie BackgroundTop") << "after everything else of the render";

    // The log is emptied so that a draw on the main stage during the bonus render would show up as
    // an extra line.
    testHost.log.clear();
    game.Stage = game.BonusStage;
    (*game.BonusUtility->CommonRender)();
    EXPECT_THAT(TopBackground(), testing::ElementsAre("Bonus.DrawMovie BackgroundTop"));
}

}  // namespace
}  // namespace rw::test
