/*
 * Checks one family on a tablet host: the settings it takes from the shared template and the
 * scene, and what its own render draws. The fixture boots in a member initialiser, so a test body
 * starts with the layer loaded and then replaces platform hooks to leave just the drawing in
 * question. The render tests call Render directly and count what it leaves behind, sprite lines in
 * the host's log or calls of a hook.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/ProgressiveHelper.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM041 : LayerGame {
    Game& game = BootOnTablet();

    Game& BootOnTablet() {
        testHost.platform = "TABLET";
        testHost.subDirectory = "Mobile";
        testHost.SetScene({{"SYMBOL/WIDTH", "240"},
                           {"SYMBOL/HEIGHT", "144"},
                           {"BONUS_BEZEL/X", "0"},
                           {"BONUS_BEZEL/Y", "-40"},
                           {"BONUS_BEZEL/WIDTH", "1440"},
                           {"BONUS_BEZEL/HEIGHT", "980"},
                           {"GAME_BEZEL/WIDTH", "1024"},
                           {"GAME_BEZEL/HEIGHT", "768"}});
        // The envelope test adds the bottom envelope to these two, which makes the three sprites
        // it counts.
        testHost.slot.sprites = {"common_leftMovieEnvelope", "common_rightMovieEnvelope"};
        testHost.slot.movies.insert("B1");
        testHost.rows = 4;
        return Boot({{"families/QIM041"}}, "16X10_4X5_SETTINGS");
    }
};

struct QIM041Test : testing::Test, QIM041 {};

TEST_F(QIM041Test, TheSettingsAreTheSharedTemplatesWithTheFamilysArt) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::pair(settings.horizontalSymbolScale, settings.verticalSymbolScale), std::pair(1.0, 1.0)) << "art of 240 x 144";
    EXPECT_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_FALSE(settings.animationsLayout) << "though the template lays movies out";
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{0, -40}));
    EXPECT_EQ(settings.scale->For("Main"), (Point{1, 1})) << "the main stage keeps its bezel";
    EXPECT_EQ(settings.messageArea->center.x, 730);
    EXPECT_EQ(game.BannerManager->BonusBanners.size(), 5);
    for (const Banner& banner : game.BannerManager->BonusBanners) EXPECT_FALSE(banner.enabled) << banner.tag;
}

// The family's render draws the envelopes itself, only while a transition state plays (the platform's would also while a
// chained transition is only current between its links) and not for a retrigger; the platform's envelope members, changed
// after it, do not reach it.
TEST_F(QIM041Test, TheEnvelopesShowOnlyWhileATransitionStatePlaysAndNotForARetrigger) {
    testHost.slot.sprites.insert("common_bottomMovieEnvelope");
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.TransitionEnvelope = ui.TransitionEnvelopeBottom = "TRUE";
    // With these two hooks in force the platform would draw no envelopes, so the 3 counted in the
    // first case come from the family's render.
    ui.ShouldDrawTransitionEnvelopes = [](PlatformUI&) { return false; };
    ui.DrawTransitionEnvelopes = [](PlatformUI&) {};
    // The panel under the envelopes is the platform's, and not in question here.
    ui.DrawUserInterface = [](PlatformUI&, std::string_view) {};
    ui.DrawSpinButton = [](PlatformUI&) {};
    // The envelopes are expected one layer above this value, which is the 81 looked for in their
    // log lines.
    game.LYT.Set("LAYERS.TransitionFromBonus", Tree("80"));
    struct Case {
        bool playing, retrigger;
        size_t drawn;
    };
    for (const Case& c : {Case{true, false, 3}, {false, false, 0}, {true, true, 0}}) {
        // All three cases share one game and one log, so the first case's three sprites would
        // otherwise be counted again.
        testHost.log.clear();
        game.TransitionPlaying = c.playing;
        game.CurrentTransition = game.TransitionStates.Find("TransitionIntro");
        if (c.retrigger) {
            // A bonus act that leads to the bonus makes a retrigger. This setup stays in the game
            // afterwards, so the case has to come last.
            game.GameResults["Bonus"].acts = {host::Act{.nextStageKey = "Bonus"}};
            game.Stage = game.BonusStage;
            game.BonusUtility->CurrentAct = 1;
        }
        game.Platform->UI->Render(std::nullopt);
        EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite common_").size(), c.drawn) << c.playing << c.retrigger;
        if (c.drawn) {
            EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_leftMovieEnvelope"), testing::Each(testing::HasSubstr(" 81")));
        }
    }
}

// With progressives on, the render draws their meters, through the progressive helper itself.
TEST_F(QIM041Test, TheRenderEndsWithTheProgressiveMeters) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawUserInterface = [](PlatformUI&, std::string_view) {};
    ui.DrawSpinButton = [](PlatformUI&) {};
    ui.DrawProgressiveMeters = [](PlatformUI&) {};
    // Static, so that the lambda can count without a capture. It is set to 0 in a statement of its
    // own because a static keeps its value if the test is repeated in one process.
    static int drawn;
    drawn = 0;
    game.ProgressiveHelper->DrawProgressives = [](ProgressiveHelper&) { ++drawn; };
    game.Platform->UI->Render(std::nullopt);
    EXPECT_EQ(drawn, 0);
    // Switched on between two renders of one game, so the flag has to be read at the render and
    // not fixed at the boot.
    game.PROGRESSIVE_ENABLED = true;
    game.Platform->UI->Render(std::nullopt);
    EXPECT_EQ(drawn, 1);
}

}  // namespace
}  // namespace rw::test
