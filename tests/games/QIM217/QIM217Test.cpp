#include <sstream>

#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Seconds from the nth entry into the state to the next change of state; -1 when it is never left.
double VisitLength(const Play& play, std::string_view state, int nth = 1) {
    std::optional<double> entered;
    for (const std::string& line : play.trace) {
        std::istringstream words(line);
        std::string frame, kind, name;
        double time = 0;
        if (!(words >> frame >> time >> kind >> name) || kind != "state") continue;
        if (entered) return time - *entered;
        if (name == state && --nth == 0) entered = time;
    }
    return -1;
}

dev::Config WithDuration(double seconds, bool sharedArt = false) {
    return PackConfig("game-QIM217", fmt::format("{}[layout.PRESENTATION.ANIMATE.ZOOM]\nDURATION = \"{}\"\n",
                                                 sharedArt ? "[layout.PRESENTATION]\nUSE_SHARED_SYMBOL_ASSETS = \"TRUE\"\n" : "", seconds));
}

// M1 fills the window, its movie 0.8 seconds long: it starts over until the zoom's duration less a second has passed and
// stops at its next end, so that a duration of 3 plays it three times; at or below a second it plays once.
TEST(QIM217Animate, AWinningMovieRepeatsUntilTheZoomsDurationLessASecondAndStopsAtItsNextEnd) {
    for (const auto& [duration, length] : {std::pair(3.0, 2.4), std::pair(2.5, 1.6), std::pair(1.0, 0.8), std::pair(0.5, 0.8)}) {
        Play play(WithDuration(duration));
        play.Settle("big-win");
        EXPECT_NEAR(VisitLength(play, "Main:animate"), length, 0.05) << duration;
        EXPECT_THAT(play.States(), testing::Contains("Main:winCycle")) << duration;
    }
}

// Each start runs the framework's start first: a second win repeats its movie and ends as the first does.
TEST(QIM217Animate, ASecondWinsAnimationRunsAsTheFirst) {
    Play play(WithDuration(3));
    play.Settle("big-win");
    play.Settle("big-win");
    EXPECT_NEAR(VisitLength(play, "Main:animate", 2), 2.4, 0.05);
}

// With shared symbol art the movies play on the shared surface, and it is theirs that repeat and end the state: the stage,
// which never plays them, would hold the state for ever.
TEST(QIM217Animate, SharedSymbolArtRepeatsAndEndsTheStateAsTheStagesDoes) {
    Play play(WithDuration(3, true));
    play.Settle("big-win");
    EXPECT_NEAR(VisitLength(play, "Main:animate"), 2.4, 0.05);
    EXPECT_THAT(play.States(), testing::Contains("Main:winCycle"));
}

// The zoom runs over the layout's three seconds, not the movie's 0.8, rising to its full 20 per cent and falling again, and
// arms no time-out.
TEST(QIM217Animate, TheZoomFollowsTheLayoutsDurationAndArmsNoTimeOut) {
    Play play(PackConfig("game-QIM217"));
    ASSERT_TRUE(play.Enter("big-win", "Main:animate"));
    Animate& animate = *play.game().MainStates.animate;
    std::vector<double> scales;
    while (play.session.StateName() == "Main:animate") {
        if (animate.zoomScale) scales.push_back(*animate.zoomScale);
        EXPECT_FALSE(animate.ForceQuitAnimate);
        play.session.Step();
    }
    ASSERT_FALSE(scales.empty());
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.2, 1e-6);
    EXPECT_LT(scales.front(), 1.1);
    EXPECT_NEAR(animate.ScaleDuration, 3, 1e-9) << "the movie's length does not replace it";
}

// F9's line has no movie: with no time-out armed its zoomed statics hold the state as long as the zoom, and no longer.
TEST(QIM217Animate, ZoomedStaticsWithoutAMovieHoldTheStateForTheZoomAlone) {
    for (const std::string platform : {"PROTOTYPE/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("game-QIM217"), platform);
        play.session.Step();
        play.Settle("small-win");
        EXPECT_NEAR(VisitLength(play, "Main:animate"), 3, 0.05) << platform;
        EXPECT_THAT(play.States(), testing::Contains("Main:winCycle")) << platform;
    }
}

}  // namespace
}  // namespace rw::test
