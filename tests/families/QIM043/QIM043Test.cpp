/*
 * Checks how one family scales its art by the layout, and how its intro times the awarded spins
 * and the stage swap. The fixture puts scene, fade times and a long movie into the host before it
 * boots. The intro test then runs frames up to chosen moments and reads the host's log.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM043 : LayerGame {
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.SetScene({{"SRC_ASSET_SIZE/X", "2048"},
                           {"SRC_ASSET_SIZE/Y", "1536"},
                           {"GAME_BEZEL/WIDTH", "1024"},
                           {"GAME_BEZEL/HEIGHT", "768"},
                           {"SYMBOL/WIDTH", "128"},
                           {"SYMBOL/HEIGHT", "192"},
                           {"SYMBOL_ANIM_OFFSET/X", "-4"},
                           {"SYMBOL_ANIM_OFFSET/Y", "-8"},
                           {"SYMBOL_ANIM_SCALE/X", "1.5"},
                           {"SYMBOL_ANIM_SCALE/Y", "2"}});
        Tree transition = Tree::Table("PRESENTATION");
        for (const auto& [key, value] : {std::pair{"TRANSITION.INTRO_FONT_FADEIN", "0.2"},
                                         {"TRANSITION.INTRO_FONT_FADEIN_DURATION", "0.4"},
                                         {"TRANSITION.INTRO_FONT_FADEOUT", "2"},
                                         {"TRANSITION.INTRO_FONT_FADEOUT_DURATION", "0.5"}})
            transition.Set(key, Tree(value));
        testHost.tags["PRESENTATION"] = transition;
        testHost.slot.movies = {"B1", "TransitionIntro"};
        testHost.slot.fonts.insert("SpinsAwarded");
        testHost.slot.movieFrames = 30;
        return Boot({{"families/QIM043"}});
    }
};

struct QIM043Test : testing::Test, QIM043 {};

TEST_F(QIM043Test, TheBackgroundsScaleByTheLayoutsSourceArtAndTheMoviesAsTheSymbols) {
    const Settings& settings = *game.Settings2;
    // The bezel over the source art: 1024 / 2048 and 768 / 1536 both give 0.5, for either stage.
    EXPECT_EQ(settings.scale->For("Main"), (Point{0.5, 0.5}));
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{0.5, 0.5}));
    // These equal 128 / 256 and 192 / 256. The layout's own 1.5 and 2 stay apart in
    // symbolAnimationScale and are not multiplied in.
    EXPECT_EQ(std::pair(settings.horizontalAnimationScale, settings.verticalAnimationScale), std::pair(0.5, 0.75));
    EXPECT_EQ(settings.symbolAnimationOffset, (Point{-4, -8}));
    EXPECT_EQ(settings.symbolAnimationScale, (Point{1.5, 2}));
    EXPECT_TRUE(settings.animationsLayout);
}

TEST_F(QIM043Test, TheIntroFadesTheAwardedSpinsInAndOutAndSwapsAtOneAndAHalfSeconds) {
    StartIntro(12);
    RunUntil(0.1);
    EXPECT_EQ(game.NEXT_STAGE_SPINS, 12);
    // The text fades in from 0.2 s over 0.4 s and holds until 2 s, so it has been drawn by now.
    // The swap is pinned from both sides, none by 1.4 s and one by 1.6 s.
    RunUntil(1.4);
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString SpinsAwarded \"12\"")));
    RunUntil(1.6);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
}

}  // namespace
}  // namespace rw::test
