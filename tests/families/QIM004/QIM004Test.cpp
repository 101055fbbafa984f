/*
 * Boots the QIM004 family on layout values written to the test host and checks two things: the
 * settings the family ends up with, and the movie its transition intro plays. The layout values
 * are in place before the boot, so the settings can be read at once with no recalculation. The
 * intro test works through time instead, running frames and then searching the host's log for the
 * movie and sound names.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM004Test : LayerTest {
    // testHost belongs to a base class, so it is already constructed when this initialiser calls
    // BootWithScenes.
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.SetScene({{"SYMBOL_ANIM_OFFSET/X", "-12"},
                           {"SYMBOL_ANIM_OFFSET/Y", "-8"},
                           {"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"SYMBOL_ANIM_SCALE/X", "1.5"},
                           {"SYMBOL_ANIM_SCALE/Y", "1.25"}});
        return Boot({{"families/QIM004"}});
    }
};

TEST_F(QIM004Test, TheSettingsDefineNoPointOfTheTemplatesPanel) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(256.0, 256.0));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-12, -8}));
    EXPECT_EQ(std::pair(settings.transitionOffset.x, settings.transitionOffset.y), std::pair(160.0, 85.0)) << "at the reels";
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_TRUE(settings.animationsLoop && settings.animationsLayout);
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.5, 1.25}));
    // The loop takes addresses, so it reads the optionals of the settings themselves; all nine
    // must be empty.
    for (const std::optional<PanelPoint>* point :
         {&settings.leftGauge, &settings.creditDisplay, &settings.winLabel, &settings.betMeter, &settings.informationMeter,
          &settings.totalSpins, &settings.spinsPlayed, &settings.spinsMeter, &settings.denomButton})
        EXPECT_FALSE(point->has_value());
    EXPECT_EQ(std::pair(settings.banner->x, settings.banner->y), std::pair(200.0, 0.0)) << "the template's, not QIM002's";
    EXPECT_EQ(settings.messageArea->left.x, 95) << "the template's";
}

// The name follows the stored results as they stand at the reset and at every frame; the sound stays the framework's.
TEST_F(QIM004Test, TheIntroMovieIsNamedByTheStoredFreeSpins) {
    testHost.slot.movies = {"TransitionIntro8", "TransitionIntro9"};
    testHost.slot.sounds = {"TransitionIntro"};
    testHost.slot.movieFrames = 30;
    // The length of this list gives the number at the end of the movie name: eight entries select
    // TransitionIntro8.
    game.StoredBonusSpins.resize(8);
    StartIntro(8);
    RunUntil(0.2);
    EXPECT_THAT(testHost.log.lines, testing::IsSupersetOf({"Slot.RewindMovie TransitionIntro8", "Slot.DrawMovie TransitionIntro8",
                                                           "Slot.PlaySound TransitionIntro"}));
    // The intro is not started again: the ninth entry alone must change the name for the frames
    // still to be drawn.
    game.StoredBonusSpins.resize(9);
    testHost.log.clear();
    RunUntil(0.3);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionIntro9"));
}

}  // namespace
}  // namespace rw::test
