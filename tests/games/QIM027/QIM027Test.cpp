/*
 * Boots the game on a fake host and plays its transitions by hand, as the host would: the function
 * named with "Start" runs once, then the body runs every frame while the test moves the clock.
 * Results are read from the host's log, where a stage swap and the end of a transition are lines,
 * and from a hook on the slot's text drawing that notes how opaque each text was. The list behind
 * that hook is shared by the whole process and emptied by each new game, so a run copies out what
 * it needs. Tests that go through several cases boot a new game for each.
 */
#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Seconds per frame. The tolerances are multiples of it because swaps and ends are only seen on
// whole frames.
constexpr double Frame = 1.0 / 60;

// The alpha of each text drawn, by font, in order.
std::vector<std::pair<std::string, double>>& TextAlphaLog() {
    static std::vector<std::pair<std::string, double>> log;
    return log;
}

// Notes the alpha, then passes every argument on, so the text still reaches the host's log that
// other checks read. A text without a tint counts as fully opaque, 1.
void RecordAlpha(Previous<&Surface::DrawString> previous, Surface& self, std::string_view font, std::string_view text, double x, double y,
                 int layer, Align alignment, const Tint& color, std::optional<double> sx, std::optional<double> sy,
                 const StringOptions& options) {
    TextAlphaLog().emplace_back(std::string(font), color ? color->alpha : 1.0);
    previous(self, font, text, x, y, layer, alignment, color, sx, sy, options);
}

// What a run of a host-driven transition did, in seconds from its start.
struct TransitionRun {
    std::vector<double> swaps;
    // Stays -1 when the transition does not end in the time allowed, so that the duration checks
    // fail.
    double end = -1;
    int frames = 0;
    // The text alphas of each frame's time.
    std::vector<std::pair<double, double>> alphas;
};

// Kept apart from testing::Test so that a test can create further games inside its own body.
struct QIM027 : LayerGame {
    // Initialised after the LayerGame base, whose testHost the boot needs.
    Game& game = BootGame();

    Game& BootGame() {
        // Set before the boot. The background test expects these values back: offset 4, width
        // 1400, source 700 by 450.
        testHost.SetScene(
            {{"SRC_ASSET/X", "4"}, {"SRC_ASSET/WIDTH", "1400"}, {"SRC_ASSET/SRCWIDTH", "700"}, {"SRC_ASSET/SRCHEIGHT", "450"}});
        return Boot({{"features/STACKS"}, {"families/QIM025"}, {"games/QIM027"}}, "16X10_4X6_SETTINGS");
    }

    QIM027() {
        TextAlphaLog().clear();
        // Wrapped after the boot, so the log holds only texts drawn by the test's own calls.
        game.Slot->DrawString.Wrap(RecordAlpha);
    }

    // A movie of that many seconds, at 60 frames a second.
    void Movie(std::string_view name, double seconds) {
        // Names add up, but there is a single frame count for all movies: the last call sets it.
        // 2.5 s gives 150 frames.
        testHost.slot.movies.insert(std::string(name));
        testHost.slot.movieFrames = static_cast<int>(std::lround(seconds * 60));
    }

    // Runs the start once, then the body every frame until it ends the transition, at 60 frames a second.
    TransitionRun Play(std::string_view name, double most = 10) {
        TransitionRun run;
        const double start = testHost.now;
        (*game.SlotStates.Find(Cat(name, "Start")))();
        const Ref<State> body = game.SlotStates.Find(name);
        while (testHost.now - start < most) {
            // The sizes before the call tell which log lines and texts belong to this frame.
            const size_t lines = testHost.log.lines.size(), texts = TextAlphaLog().size();
            (*body)();
            ++run.frames;
            // Taken before the clock moves, so the first frame is at 0.
            const double at = testHost.now - start;
            for (size_t line = lines; line < testHost.log.lines.size(); ++line) {
                if (testHost.log.lines[line] == "SwapStages") run.swaps.push_back(at);
                // The trailing space with nothing after it is a start with an empty name, which is
                // how a transition ends.
                if (testHost.log.lines[line] == "StartTransition ") {
                    EXPECT_EQ(run.swaps.size(), 1u) << name << ": the swap comes before the end";
                    run.end = at;
                    // Leaves before the alpha is noted, so the ending frame never appears in the
                    // alphas.
                    return run;
                }
            }
            // One entry per frame that drew text, holding the last text's alpha.
            if (TextAlphaLog().size() > texts) run.alphas.emplace_back(at, TextAlphaLog().back().second);
            testHost.now += Frame;
        }
        return run;
    }
};

struct QIM027Test : testing::Test, QIM027 {};

TEST_F(QIM027Test, TheBackgroundIsPlacedAndSizedByTheLayoutInBothStages) {
    const Settings& settings = ActiveSettings(game);
    for (const std::string_view stage : {"Main", "Bonus"}) {
        const BackgroundSize& size = settings.backgroundDimensions.find(stage)->second;
        EXPECT_EQ(std::tuple(size.Width, size.SrcImageWidth, size.SrcImageHeight), std::tuple(1400.0, 700.0, 450.0)) << stage;
        EXPECT_EQ(settings.backgroundOffsets->find(stage)->second.x, 4) << stage;
    }
}

TEST_F(QIM027Test, TheHostDrivesTheFourTransitionsThroughTheGamesFunctions) {
    for (const std::string_view name : {"TransitionIntro", "Mathscreen", "BonusComplete", "Retrigger"}) {
        EXPECT_FALSE(game.TransitionStates.Find(name)) << name;
        EXPECT_TRUE(game.SlotStates.Find(name) && game.SlotStates.Find(Cat(name, "Start"))) << name;
    }
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
}

// The swap compares the folded time: a long movie swaps 1.5 s in, one of 3 s or less only in its last frame.
TEST_F(QIM027Test, EachTransitionSwapsOnceWhenItsMovieAllows) {
    struct Case {
        std::string_view transition, movie;
        double seconds, swapFrom, swapTill;
    };
    // Time folds back at the movie's middle: 2.5 s peaks at 1.25, short of 1.5, so the swap waits
    // for the last frame. At 4 s the fold reaches 1.5 on the way up. BonusComplete at 3 s peaks at
    // exactly 1.5 and is expected to swap there.
    for (const Case& c :
         {Case{"TransitionIntro", "TransitionIntro", 4, 1.5, 1.5 + 2 * Frame},
          Case{"TransitionIntro", "TransitionIntro", 2.5, 2.5 - Frame, 2.5 + Frame},
          Case{"Mathscreen", "BonusToMathscreen", 3.5, 1.5, 1.5 + 2 * Frame},
          Case{"Mathscreen", "BonusToMathscreen", 2, 2 - Frame, 2 + Frame}, Case{"BonusComplete", "BonusComplete", 3, 1.5, 1.5 + 2 * Frame},
          Case{"BonusComplete", "BonusComplete", 1, 1 - Frame, 1 + Frame}}) {
        QIM027 test;
        test.Movie(c.movie, c.seconds);
        const TransitionRun run = test.Play(c.transition);
        ASSERT_EQ(run.swaps.size(), 1u) << c.transition << " " << c.seconds;
        // The small margin absorbs the rounding of adding 1/60 many times.
        EXPECT_GE(run.swaps[0], c.swapFrom - 1e-6) << c.transition << " " << c.seconds;
        EXPECT_LE(run.swaps[0], c.swapTill) << c.transition << " " << c.seconds;
        EXPECT_NEAR(run.end, c.seconds, 2 * Frame) << c.transition << " " << c.seconds;
        EXPECT_FALSE(test.game.TransitionPlaying);
    }
}

TEST_F(QIM027Test, AMissingMovieSwapsAndEndsInTheFirstFrame) {
    // The retrigger is left out, as it shows a pop-up for a fixed time.
    for (const std::string_view name : {"TransitionIntro", "Mathscreen", "BonusComplete"}) {
        QIM027 test;
        const TransitionRun run = test.Play(name);
        EXPECT_EQ(run.frames, 1) << name;
        EXPECT_EQ(run.swaps.size(), 1u) << name;
        EXPECT_FALSE(test.testHost.printed.empty()) << name;
    }
}

// The count's alpha follows the folded time: 0 at the start, 1 halfway, 0 again at the end.
TEST_F(QIM027Test, TheIntroFadesTheFreeSpinsCountOverItsMovie) {
    game.GameResults["Main"].acts.push_back({.nextStageKey = "Bonus", .nextStageSpins = 15});
    Movie("TransitionIntro", 4);
    const TransitionRun run = Play("TransitionIntro");
    const auto alphaAt = [&](double seconds) {
        // Finds the first frame at or after the time; -1 if the run ended earlier, which no
        // expected alpha matches.
        const auto at = std::ranges::find_if(run.alphas, [&](const auto& alpha) { return alpha.first >= seconds - 1e-9; });
        return at == run.alphas.end() ? -1.0 : at->second;
    };
    EXPECT_NEAR(alphaAt(0), 0, 1e-9);
    EXPECT_NEAR(alphaAt(2), 1, 0.01);
    // A straight fade would still be at 0.05 here and fail, so the curve must be flat near its
    // end.
    EXPECT_NEAR(alphaAt(3.9), 0, 0.02);
    // The count is the only text, drawn once in each frame before the ending one.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawString FreeSpinNo \"15\"").size(), run.alphas.size());
    EXPECT_EQ(testHost.log.Starting("Slot.PlaySound TransitionIntro").size(), 1u);
}

TEST_F(QIM027Test, TheMathscreenShowsTheBonusWinCapturedAtItsStart) {
    game.Stage = game.BonusStage;
    game.BonusUtility->winMeter = Money(12345);
    Movie("BonusToMathscreen", 1);
    (*game.SlotStates.Find("MathscreenStart"))();
    // Emptied between start and body: a body that read the meter itself would show 0.
    game.BonusUtility->winMeter = Money(0);
    testHost.now += Frame;
    (*game.SlotStates.Find("Mathscreen"))();
    const std::vector<std::string> totals = testHost.log.Starting("Slot.DrawString TotalBonusWin");
    ASSERT_EQ(totals.size(), 1u);
    EXPECT_NE(totals[0].find(game.MONETARY_FORMAT(Money(12345), false)), std::string::npos) << totals[0];
    EXPECT_NE(totals[0].find(" 725 430"), std::string::npos) << totals[0];
}

// The math screen's total fades over half a second more than its movie: when a 2 s movie ends, the total is still a fifth
// strong (the folded time near 0.5 s of 1.25 s on the in-out circle).
TEST_F(QIM027Test, TheMathscreenTotalHasNotFadedOutWhenItsMovieEnds) {
    game.Stage = game.BonusStage;
    Movie("BonusToMathscreen", 2);
    const TransitionRun run = Play("Mathscreen");
    ASSERT_FALSE(run.alphas.empty());
    // 0.5 of 1.25 is 0.4, and the in-out circle gives (1 - sqrt(1 - 0.8 * 0.8)) / 2 = 0.2. The
    // last noted frame is slightly earlier, hence slightly stronger.
    EXPECT_GT(run.alphas.back().second, 0.15);
    EXPECT_LT(run.alphas.back().second, 0.3);
}

// The intro and the plain completion take the input away as they start, the math screen leaves it; the two ends give it
// back, the intro does not, and the retrigger never touches it.
TEST_F(QIM027Test, TheTransitionsTakeAndGiveBackTheInputAsEachNeeds) {
    struct Case {
        std::string_view transition;
        bool before, afterStart, atEnd;
    };
    for (const Case& c : {Case{"TransitionIntro", true, false, false}, Case{"Mathscreen", false, false, true},
                          Case{"BonusComplete", true, false, true}, Case{"Retrigger", true, true, true}}) {
        QIM027 test;
        auto& input = *test.game.Platform->Input;
        input.Enable(c.before);
        (*test.game.SlotStates.Find(Cat(c.transition, "Start")))();
        EXPECT_EQ(input.IsEnabled(), c.afterStart) << c.transition;
        // Play runs the start again, so the input goes back to its state before the first one.
        input.Enable(c.before);
        test.Play(c.transition);
        EXPECT_EQ(input.IsEnabled(), c.atEnd) << c.transition;
    }
}

TEST_F(QIM027Test, TheRetriggerShowsItsPopUpForThreeSecondsThenEntersTheBonusAgain) {
    {
        // A game of its own, since the transition is left half done here and the run below needs a
        // fresh start.
        QIM027 shown;
        (*shown.game.SlotStates.Find("RetriggerStart"))();
        (*shown.game.SlotStates.Find("Retrigger"))();
        EXPECT_TRUE(shown.game.TransitionPlaying) << "while the pop-up shows";
    }
    const TransitionRun run = Play("Retrigger");
    EXPECT_EQ(run.swaps.size(), 1u);
    EXPECT_GT(run.end, 3);
    EXPECT_LE(run.end, 3 + 2 * Frame);
    // The ending frame draws the pop-up too, so the draws equal the frames.
    EXPECT_EQ(testHost.log.Starting("Main.DrawSprite RetriggerPopup").size(), static_cast<size_t>(run.frames));
    EXPECT_FALSE(game.TransitionPlaying);
}

}  // namespace
}  // namespace rw::test
