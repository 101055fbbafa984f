/*
 * Checks the bell, the reel rectangle and the stage transitions of QIM116. Most tests boot the
 * single game layer on a test host, set its clock, movies and sprites by hand, and read the lines
 * it logs; the dimming test instead plays the packed game and reads its trace. A transition here
 * is a pair of slot states: the start state runs once, then the body runs each frame until the
 * game requests a transition with an empty name. Since the log accumulates, a test that runs
 * several transitions clears it before each further run that must be judged by itself.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct QIM116 : LayerGame {
    Game& game = Boot({{"games/QIM116"}});

    // Runs the host's side of a transition: its start once, then its body each frame until it asks for the empty name.
    int RunTransition(std::string_view name, int most = 200) {
        const Ref<State> start = game.SlotStates.Find(Cat(name, "Start")), body = game.SlotStates.Find(name);
        (*start)();
        int frames = 0;
        while (frames < most && !Ended()) {
            // The clock moves before each call, so the default 200 frames cover 20 seconds. It is
            // not reset here, and a second run continues from the time the first one reached.
            testHost.now += 0.1;
            (*body)();
            ++frames;
        }
        return frames;
    }
    // The game has asked the host to end the running transition.
    bool Ended() {
        // The whole line must match, trailing space included: a request that names a transition
        // has text after the space and does not count. An old end line left in the log would make
        // the next run stop after 0 frames.
        for (const std::string& line : testHost.log.lines)
            if (line == "StartTransition ") return true;
        return false;
    }
    // The first line that begins so comes before the first that begins so.
    bool Before(std::string_view first, std::string_view second) {
        const auto& lines = testHost.log.lines;
        const auto a = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(first); });
        const auto b = std::ranges::find_if(lines, [&](const std::string& line) { return line.starts_with(second); });
        // A line that is missing on either side gives false, so a swap that never happened cannot
        // pass as one that came first.
        return a != lines.end() && b != lines.end() && a < b;
    }
};

struct QIM116Test : testing::Test, QIM116 {
    // "F6" everywhere but a bonus symbol on reel 2, row 2.
    void Window() {
        StageUtility& utility = *game.MainUtility;
        // Reels and segments count from 1. The condition covers the whole comparison, so reel 2,
        // segment 2 gets symbol 1 and the other fourteen cells get 6. The attributes are
        // initialised after the window is filled.
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                utility.VisibleSymbols.Grow(reel).Grow(segment) = reel == 2 && segment == 2 ? 1 : 6;
        game.VisibleSymbolAttr->Init();
    }
};

TEST_F(QIM116Test, TheHostDrivesEveryTransitionForTheGameHasNoStateOfTheirNames) {
    for (const std::string_view name : {"TransitionIntro", "Mathscreen", "BonusComplete", "Retrigger"}) {
        EXPECT_FALSE(game.TransitionStates.Find(name)) << name;
        EXPECT_TRUE(game.SlotStates.Find(name) && game.SlotStates.Find(Cat(name, "Start"))) << name;
    }
}

TEST_F(QIM116Test, TheBellSoundsTheBonusSymbolOnlyOnTheWayToTheAnimations) {
    Window();
    Bell& bell = *game.MainStates.bell;
    // The argument is the state that follows the bell. The silent case goes first because the log
    // is not cleared between the two, so the count of 1 below belongs to animate alone.
    bell.OnStateEnd(game.MainStates.Find("winCycle").get());
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound B1").empty());
    bell.OnStateEnd(game.MainStates.Find("animate").get());
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound B1").size(), 1);
}

TEST_F(QIM116Test, TheBellDimsWithItsOwnSpriteAndKeepsTheBonusCellsStill) {
    Window();
    // The loop movie is on offer, so the empty list of movie draws at the end shows that the bell
    // chose the still sprite, not that it had no movie to play.
    testHost.main.movies.insert("B1Loop");
    testHost.main.sprites.insert("B1");
    game.MainStates.bell->DrawDim();
    const int layer = game.Layer("SymbolAnimation");
    ASSERT_FALSE(testHost.log.Starting("Slot.DrawSprite ReelAreaDim").empty());
    EXPECT_EQ(testHost.log.Starting("Slot.DrawSprite ReelAreaDim")[0], fmt::format("Slot.DrawSprite ReelAreaDim 0 0 {}", layer));
    const std::vector<std::string> symbols = testHost.log.Starting("Main.DrawSprite B1");
    ASSERT_EQ(symbols.size(), 1) << "the bonus cell alone";
    EXPECT_TRUE(symbols[0].ends_with(Cat(" ", layer)));
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
}

// The dim grows with the time since the bell started, whatever the stage's clock stood at before it.
TEST(QIM116Bell, TheDimDeepensWithTheBellsTimeToItsCap) {
    Play play(PackConfig("game-QIM116"));
    play.Start("math-screen");
    ASSERT_TRUE(play.Until("Main:bell"));
    for (int frame = 0; frame < 90; ++frame) play.session.Step();
    // "<frame> <time> draw Slot.sprite "ReelAreaDim" x y layer sx sy alpha,r,g,b ..."
    std::vector<std::pair<double, double>> dims;
    for (const std::string& line : play.Lines({"draw Slot.sprite \"ReelAreaDim\""})) {
        std::istringstream words(line);
        std::string field;
        std::vector<std::string> fields;
        while (words >> field) fields.push_back(field);
        ASSERT_GT(fields.size(), 10u) << line;
        // Counting from 0, field 1 is the time and field 10 the group alpha,r,g,b; stod stops at
        // the first comma and so returns the alpha alone.
        dims.emplace_back(std::stod(fields[1]), std::stod(fields[10]));
    }
    ASSERT_FALSE(dims.empty());
    const double start = dims.front().first;
    EXPECT_DOUBLE_EQ(dims.front().second, 0);
    // Alpha grows by 0.5 a second: 0.5 s gives 0.25 and 1.2 s gives 0.6. At 1.45 s it would be
    // 0.725, but the cap holds it at 0.6.
    for (const auto& [seconds, alpha] : {std::pair{0.5, 0.25}, {1.2, 0.6}, {1.45, 0.6}}) {
        // Takes the first frame at or after the wanted time, with a little slack for rounding. The
        // 0.01 allowed below equals 0.02 seconds of growth.
        const auto at = std::ranges::find_if(dims, [&](const auto& dim) { return dim.first - start >= seconds - 1e-6; });
        ASSERT_NE(at, dims.end()) << seconds;
        EXPECT_NEAR(at->second, alpha, 0.01) << seconds;
    }
}

TEST(QIM116Phone, TheReelRectangleReachesPastTheExactReelArea) {
    LayerGame test;
    test.testHost.platform = "TABLET";
    test.testHost.subDirectory = "Mobile";
    test.testHost.rows = 4;
    Game& game = test.Boot({{"games/QIM116"}});
    Settings& settings = ActiveSettings(game);
    settings.reelStripStart = {100.6, 80.2};
    settings.symbolWidth = 200;
    settings.dividerWidth = 10;
    settings.symbolHeight = 150;
    settings.dividerHeight = 8;
    game.Platform->Settings->ConfigureReelArea();
    const Area& area = game.Platform->Settings->reelArea;
    // Five reels of 200 with four dividers of 10 make 1040; four rows of 150 with three dividers
    // of 8 make 624.
    EXPECT_EQ(std::tuple(area.x, area.y, area.width, area.height), std::tuple(100.6, 80.2, 1040.0, 624.0));
    const auto value = [&](std::string_view key) { return test.testHost.scene[Cat("REEL_AREA/", key)]; };
    // The layout's rectangle starts 1 further left and up and is 5 larger each way, so it passes
    // the exact area by 1 at the left and top and by 4 at the right and bottom. The area kept in
    // the settings stays exact.
    EXPECT_EQ(std::tuple(value("X"), value("Y"), value("WIDTH"), value("HEIGHT")), std::tuple("99.6", "79.2", "1045", "629"));
    // Written once each: the exact rectangle never reaches the layout on its way.
    test.testHost.sceneWrites.clear();
    game.Platform->Settings->ConfigureReelArea();
    EXPECT_THAT(test.testHost.sceneWrites, testing::ElementsAre("REEL_AREA/X", "REEL_AREA/Y", "REEL_AREA/WIDTH", "REEL_AREA/HEIGHT"));
}

TEST_F(QIM116Test, TheIntroSwapsAtOneAndAHalfSecondsThenStartsTheBonus) {
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.movieFrames = 25;
    (*game.SlotStates.Find("TransitionIntroStart"))();
    EXPECT_EQ(testHost.log.Starting("Slot.PlaySound TransitionIntro").size(), 1);
    EXPECT_TRUE(game.BannerManager->frozen);
    const Ref<State> intro = game.SlotStates.Find("TransitionIntro");
    // The body is called by hand at chosen times to close in on the swap: 1.45 is just short of
    // it, 1.55 just past.
    for (const double now : {0.5, 1.0, 1.45}) {
        testHost.now = now;
        (*intro)();
    }
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    EXPECT_TRUE(game.TransitionPlaying);
    testHost.now = 1.55;
    (*intro)();
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1);
    // The limit of 10 seconds keeps a transition that never ends from hanging the test; the check
    // of Ended below then fails.
    while (!Ended() && testHost.now < 10) {
        testHost.now += 0.1;
        (*intro)();
    }
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1) << "once";
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(game.TransitionPlaying);
}

// A missing or short movie would end the transition in the stage it left.
TEST_F(QIM116Test, ATransitionWhoseMovieEndsTooSoonSwapsAsItEnds) {
    struct Case {
        std::string_view transition, movie;
        bool present;
    };
    for (const Case c : {Case{"TransitionIntro", "TransitionIntro", false}, Case{"Mathscreen", "BonusToMathscreen", true},
                         Case{"BonusComplete", "BonusComplete", false}}) {
        testHost.log.clear();
        if (c.present) testHost.slot.movies.insert(std::string(c.movie));
        // The math screen has its movie, but one of 3 frames; the other two cases have none. Both
        // ways must still give one swap, ahead of the end request.
        testHost.slot.movieFrames = 3;
        RunTransition(c.transition);
        EXPECT_TRUE(Ended()) << c.transition;
        EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1) << c.transition;
        EXPECT_TRUE(Before("SwapStages", "StartTransition")) << c.transition;
    }
}

TEST_F(QIM116Test, TheMathScreenShowsTheWinAtItsDefaultPlaceAndAtTheFontOffsetOnlyWhereOneIsSet) {
    testHost.slot.movies.insert("BonusToMathscreen");
    testHost.slot.movieFrames = 5;
    game.BonusUtility->winMeter = Money::FromNumber(1234);
    game.Stage = game.BonusStage;
    RunTransition("Mathscreen");
    const std::vector<std::string> texts = testHost.log.Starting("Slot.DrawString TotalBonusWin");
    ASSERT_FALSE(texts.empty());
    for (const std::string& text : texts) EXPECT_TRUE(text.ends_with(" 725 430")) << text;
    EXPECT_EQ(game.BannerManager->currentBanner, 1);

    // Without this the first run's end line would stop the second at once, and back() would be
    // called on an empty list.
    testHost.log.clear();
    testHost.slot.movieDraws.clear();
    // Only y differs from the default place, 330 against 430, so the y value tells which place was
    // used.
    ActiveSettings(game).fontOffset = PanelPoint{.x = 725, .y = 330};
    RunTransition("Mathscreen");
    EXPECT_FALSE(testHost.log.Starting("Slot.DrawString TotalBonusWin").back().ends_with(" 725 430"));
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawString TotalBonusWin").back().ends_with(" 725 330"));
}

TEST_F(QIM116Test, ABonusThatWonOnlyTheBetEndsWithTheCompletionAndARetriggerSwapsAtOnce) {
    game.Stage = game.BonusStage;
    // A win equal to the bet sits on the boundary and still takes the completion; one unit more
    // takes the math screen.
    game.BonusUtility->winMeter = game.BonusUtility->GetBet();
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "BonusComplete");
    game.BonusUtility->winMeter = game.BonusUtility->GetBet() + Money::FromNumber(1);
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "Mathscreen");

    // One body call is enough to end it, with a single swap and neither a draw nor a sound on the
    // slot.
    EXPECT_EQ(RunTransition("Retrigger"), 1);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1);
    EXPECT_TRUE(testHost.log.Starting("Slot.Draw").empty());
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound").empty());
}

}  // namespace
}  // namespace rw::test
