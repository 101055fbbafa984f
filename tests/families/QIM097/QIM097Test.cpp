/*
 * Plays whole rounds of one game family and reads the trace they leave, to check when and where
 * the bonus symbols' smart movies, the bonus underscore and the glass background appear. A round
 * is chosen by its gaffe, stepped frame by frame and judged afterwards: a trace line opens with
 * its frame number, so order in time becomes a comparison of integers. The retrigger and spin
 * tests at the end boot the game's layer alone instead and set its state by hand before they run
 * it.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Plays the gaffe's round until the spin has left "spin".
void SpinOf(Play& play, std::string_view gaffe) {
    play.Start(gaffe);
    EXPECT_TRUE(play.Until("Main:spin"));
    // The cap of 2000 frames keeps a spin that never ends from hanging the test run.
    for (int frame = 0; frame < 2000 && play.session.StateName() == "Main:spin"; ++frame) play.session.Step();
}

// Gives the frame of the movie's first draw, or -1 if it was never drawn. The closing quote is
// part of the search, so B1Smart1 can't match a longer name.
int FirstDraw(const Play& play, std::string_view movie) {
    return play.FrameOf(fmt::format("movie \"{}\"", movie));
}

// Takes a trace text rather than a movie's name, as it serves events too. std::stoi reads the
// frame number that opens the line and stops at the first character after its digits; -1 means
// that no line matched.
int LastDraw(const Play& play, std::string_view text) {
    const std::vector<std::string> lines = play.Lines({text});
    return lines.empty() ? -1 : std::stoi(lines.back());
}

TEST(QIM097, BonusSymbolsPlayTheirSmartMoviesFromTheAnticipatingLandingToTheLastReel) {
    Play play(PackConfig("family-QIM097"));
    SpinOf(play, "smart-movies");
    const int second = play.FrameOf("PlaySound \"ReelStop2\""), last = play.FrameOf("PlaySound \"ReelStop5\"");
    ASSERT_GT(second, 0);
    // Reel 1's landed before anticipation started; both start with reel 2's landing.
    EXPECT_EQ(FirstDraw(play, "B1Smart1") - 1, FirstDraw(play, "B1Smart2") - 1);
    // This also proves that the movie was drawn: an undrawn one gives -1, which the next check
    // alone would let through.
    EXPECT_GE(FirstDraw(play, "B1Smart1"), second);
    EXPECT_LT(FirstDraw(play, "B1Smart1"), last);
    for (const std::string_view reel : {"B1Smart3", "B1Smart4", "B1Smart5"}) EXPECT_EQ(FirstDraw(play, reel), -1) << reel;
    // Longer than the spin, they play until the last reel has landed, and stop there.
    const int done = LastDraw(play, "event ReelSpinnerDone");
    for (const std::string_view reel : {"B1Smart1", "B1Smart2"}) {
        EXPECT_GT(LastDraw(play, Cat("movie \"", reel)), last) << reel;
        EXPECT_LE(LastDraw(play, Cat("movie \"", reel)), done) << reel;
    }
    // At the topmost bonus symbol of its reel.
    EXPECT_THAT(play.Lines({"movie \"B1Smart1\" 160 225 "}), SizeIs(play.Lines({"movie \"B1Smart1\""}).size()));
}

// Reel 2 shows bonus symbols in its first and last rows: one movie, at the upper one.
TEST(QIM097, TwoBonusSymbolsOnAReelGiveOneMovieAtTheUpperOne) {
    Play play(PackConfig("family-QIM097", "[gaffes.two-on-a-reel]\nstops = [9, 10, 6, 6, 6]\n"));
    SpinOf(play, "two-on-a-reel");
    const std::vector<std::string> draws = play.Lines({"movie \"B1Smart2\""});
    // Without this, no draws at all would pass the next check as zero out of zero.
    ASSERT_THAT(draws, testing::Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"B1Smart2\" 384 57 "}), SizeIs(draws.size()));
}

TEST(QIM097, WithoutAnticipationNoSmartMovieShows) {
    Play play(PackConfig("family-QIM097"));
    SpinOf(play, "no-win");
    EXPECT_THAT(play.Lines({"B1Smart"}), IsEmpty());
}

TEST(QIM097, ALaterBonusSymbolStartsItsMovieAsItsReelLands) {
    Play play(PackConfig("family-QIM097"));
    SpinOf(play, "smart-bonus");
    const int fourth = play.FrameOf("PlaySound \"ReelStop4\"");
    EXPECT_GE(FirstDraw(play, "B1Smart4"), fourth);
    // Strictly later, which an undrawn movie's -1 could not be.
    EXPECT_GT(FirstDraw(play, "B1Smart4"), FirstDraw(play, "B1Smart1"));
    EXPECT_EQ(LastDraw(play, "movie \"B1Smart4\""), LastDraw(play, "movie \"B1Smart1\"")) << "stopped together";
}

TEST(QIM097, TheBonusUnderscoreStartsOnceInsideTheIntroAtTheLayoutsTime) {
    Play play(PackConfig("family-QIM097"));
    play.Start("smart-bonus");
    ASSERT_TRUE(play.Until("Bonus:idle"));
    const std::vector<std::string> underscores = play.Lines({"Bonus.PlaySound \"Underscore\""});
    ASSERT_THAT(underscores, SizeIs(1)) << "the bonus stage's start finds it playing";
    // The seconds follow the frame number, so they are read from behind the line's first space.
    const auto seconds = [](const std::string& line) { return std::stod(line.substr(line.find(' ') + 1)); };
    const std::vector<std::string> intro = play.Lines({"state", "TransitionIntro"});
    ASSERT_FALSE(intro.empty());
    EXPECT_GT(seconds(underscores[0]) - seconds(intro[0]), 1.0);
    EXPECT_LT(seconds(underscores[0]) - seconds(intro[0]), 1.1);
}

TEST(QIM097, TheIntroStopsWithAnErrorNamingItsTimeWhereTheLayoutLacksIt) {
    Play play(PackConfig("family-QIM097", "[layout.PRESENTATION]\nINTRO_TRANSITION_CUSTOM_EVENT = \"\"\n"));
    play.Start("smart-bonus");
    EXPECT_THAT(ErrorWithin(play, 4000), testing::HasSubstr("INTRO_TRANSITION_CUSTOM_EVENT"));
}

TEST(QIM097, TheGlassMovieLoopsBehindTheReelsOffThePhone) {
    for (const std::string_view platform : {"TABLET/VRX", "SMARTPHONE/VRX"}) {
        Play play(PackConfig("family-QIM097"), platform);
        for (int frame = 0; frame < 300; ++frame) play.session.Step();
        EXPECT_THAT(play.Lines({"sprite \"Background\""}), testing::Not(IsEmpty())) << platform;
        // One comparison covers both platforms: the movie must be missing on the smartphone and
        // present on the tablet. The background sprite checked before it shows that the smartphone
        // did draw its stage.
        EXPECT_EQ(play.Lines({"movie \"Glass_Background\""}).empty(), platform == "SMARTPHONE/VRX") << platform;
    }
}

struct QIM097 : LayerGame {
    Game& game = Boot({{"families/QIM097"}}, "16X10_4X5_SETTINGS");
};

TEST(QIM097Retrigger, ShowsTheLimitFromNinetyFreeGames) {
    // The limit goes by the meter as it stands before the award: at 89 a retrigger of 10 spins
    // still gets the ordinary pop-up, at 90 it doesn't. Each case boots its own game, so no log or
    // state carries over.
    for (const auto& [meter, movie] : {std::pair{89, "RetriggerPopup"}, {90, "FreeGamesLimit"}, {120, "FreeGamesLimit"}}) {
        QIM097 fresh;
        fresh.testHost.slot.movies = {"RetriggerPopup", "FreeGamesLimit"};
        fresh.testHost.slot.movieFrames = 30;
        Game& game = fresh.game;
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 10});
        game.Stage = game.BonusStage;
        game.BonusUtility->totalFreeSpinsMeter = meter;
        game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
        fresh.RunUntil(0.5);
        const std::vector<std::string> movies = fresh.testHost.log.Starting("Slot.DrawMovie");
        ASSERT_FALSE(movies.empty()) << meter;
        EXPECT_EQ(movies.front(), fmt::format("Slot.DrawMovie {}", movie)) << meter;
    }
}

// No smart movie holds the spin once it has decided to move on.
TEST(QIM097Spin, DecidingToLeaveDropsTheSpinsRoutines) {
    QIM097 fresh;
    Game& game = fresh.game;
    game.GameResults["Main"].acts.push_back({});
    Spin& spin = *game.MainStates.spin;
    game.CurrentMainState = game.MainStates.spin;
    const auto forever = [](Game&) -> Routine {
        for (;;) co_await NextFrame;
    };
    CoRoutineHandle(game, forever(game));
    // Without a routine in place here, the last check would pass with nothing dropped.
    ASSERT_TRUE(game.SlotState->HasRoutines(spin));
    EXPECT_NE(spin.DetermineNextState(), "spin");
    // No frame runs in between, so the call to DetermineNextState itself has to drop the routine.
    EXPECT_FALSE(game.SlotState->HasRoutines(spin));
}

}  // namespace
}  // namespace rw::test
