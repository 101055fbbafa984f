/*
 * Checks a game laid over the respin pack: the settings and banner lists it boots with, the fade
 * of its bonus total and the timing of its math screen. The first checks share a fixture that
 * fills the host's scene, boots, and lets them read the resulting game directly. The math screen
 * is instead played as a whole bonus round from a pack configuration, and its times come from the
 * play's trace.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"
#include "tests/features/RESPINS/FadeInScenes.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM126 : LayerGame {
    Game& game = BootWithScenes();

    // Runs as the initializer of `game`; testHost belongs to the base struct and is therefore
    // built already. The scene is filled before Boot, which loads the layers that turn it into
    // settings.
    Game& BootWithScenes() {
        testHost.SetScene({{"SYMBOL_ANIM_SCALE/X", "0.95"}, {"SYMBOL_ANIM_SCALE/Y", "0.9"}, {"FADE_LIMIT/SECONDS", "0.25"}});
        SetFadeInRespinScenes(testHost);
        return Boot({{"features/RESPINS"}, {"games/QIM126"}});
    }
};

struct QIM126Test : testing::Test, QIM126 {};

TEST_F(QIM126Test, TheSettingsCarryTheArtTheRespinPointsAndNoBannerPoint) {
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(std::tuple(settings.symbolImageWidth, settings.symbolImageHeight, settings.symbolAnimationHeight), std::tuple(236, 214, 203));
    EXPECT_EQ(settings.symbolAnimationWidth, 224) << "the template's";
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_EQ(settings.symbolAnimationScale, (Point{0.95, 0.9})) << "real values";
    EXPECT_FALSE(settings.banner);
    // -1 stands for a point without a layer, so a lost z fails against 65, 75 or 76.
    const auto point = [](const std::optional<PanelPoint>& p) { return std::tuple(p->x, p->y, p->z.value_or(-1)); };
    EXPECT_EQ(point(settings.respinPosition), std::tuple(10, 20, 65));
    EXPECT_EQ(point(settings.respinPulse), std::tuple(520, 40, 75)) << "a real layer";
    EXPECT_EQ(point(settings.respinFont), std::tuple(720, 60, 76));
    EXPECT_EQ(settings.Keys.Number("FadeLimit"), 0.25);
}

TEST_F(QIM126Test, TheBannerLists) {
    std::vector<std::string> main, bonus;
    // A disabled entry gets " off" after its tag, so one comparison covers both order and state.
    for (const Banner& entry : game.BannerManager->MainBanners) main.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    for (const Banner& entry : game.BannerManager->BonusBanners) bonus.push_back(Cat(entry.tag, entry.enabled ? "" : " off"));
    EXPECT_THAT(main, testing::ElementsAre("LogoBanner", "Banner03", "3InitiatesBanner", "FGAwardedBanner off", "VorpelBanner off"));
    EXPECT_THAT(bonus, testing::ElementsAre("FGBanner", "BiggerWinsBanner", "LogoBanner"));
}

TEST_F(QIM126Test, TheBonusTotalFadesByFixedTimesWhateverTheLayoutSays) {
    // A fade of 2 s could not climb from 0 at 0.7 s to 1 at 2.0 s, so the alphas below show that
    // this value has no effect.
    game.LYT.Set("PRESENTATION.OUTRO_FONT_FADEIN", 2);
    testHost.slot.fonts.insert("TotalBonusWin");
    EXPECT_THAT(TextAlphas("Mathscreen", {0.7, 0.9, 2.0, 3.275, 3.45, 4}),
                testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 0.50",
                                     "TotalBonusWin 0.00", "TotalBonusWin 0.00"));
}

// The clock time of a trace line.
double TimeOf(const std::string& line) {
    // A trace line opens with its frame number and then the time; the frame is read only to get
    // past it.
    std::istringstream words(line);
    int frame = 0;
    double time = 0;
    words >> frame >> time;
    return time;
}

// Played out of the free games, the math screen swaps the stages 1.5 s in while its movie still plays, and ends with the
// movie; its sound, shorter than a long movie, ends by itself, and a short movie's end stops it with the state.
TEST(QIM126Mathscreen, TheStagesSwapAtOneAndAHalfSecondsAndTheSoundStopsWithTheState) {
    struct Case {
        double movie;
        bool stopped;
    };
    // The 4.5 s movie outlasts its sound, so no stop is expected; the 1 s movie cuts the sound
    // off.
    for (const Case& c : {Case{4.5, false}, Case{1, true}}) {
        Play play(PackConfig("game-QIM126", Cat("[assets.movies]\nBonusToMathscreen = [1440, 900, ", NumberText(c.movie), "]\n")));
        play.Round("bonus");
        const std::vector<std::string> started = play.Lines({"sound Slot.PlaySound \"BonusToMathscreen\""});
        const std::vector<std::string> swapped = play.Lines({"swap Bonus Main"}), left = play.Lines({"state Main:returnFromBonus"});
        ASSERT_EQ(started.size(), 1u) << c.movie;
        ASSERT_EQ(swapped.size(), 1u) << c.movie;
        ASSERT_FALSE(left.empty()) << c.movie;
        const double start = TimeOf(started[0]);
        // With 4.5 s the swap is due at min(4.5, 1.5) = 1.5 s; with 1 s the movie ends first and
        // the swap comes at 1 s.
        EXPECT_NEAR(TimeOf(swapped[0]) - start, std::min(c.movie, 1.5), 0.05) << c.movie;
        EXPECT_NEAR(TimeOf(left[0]) - start, c.movie, 0.05) << c.movie;
        // The sound component stops its own voice.
        std::vector<double> stops;
        // Stops before this sound's start or after the movie's end belong to other moments of the
        // round and are left out.
        for (const std::string& line : play.Lines({"sound Slot.StopVoice"}))
            if (const double at = TimeOf(line) - start; at >= 0 && at < c.movie + 0.05) stops.push_back(at);
        ASSERT_EQ(stops.size(), c.stopped ? 1u : 0u) << c.movie;
        if (c.stopped) {
            EXPECT_NEAR(stops[0], c.movie, 0.05);
        }
    }
}

}  // namespace
}  // namespace rw::test
