/*
 * Tests a pick bonus by stepping a booted game against a test host and reading the host's log and
 * the game's state afterwards. The fixture gives the host a layout, movies and sounds, then boots
 * the family's layer. Tests of the choice run whole frames: a release on a button goes out as a
 * request, the loop holds until the waiting flag falls, and the outro and reveal follow. The other
 * tests set up the game by hand and call a state's hooks or a renderer directly, so they must
 * first supply what earlier play would have left behind.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/StageUtility.h"
#include "families/QIM106/QIM106.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// The release of this frame, which every reader of it sees: the test host hands a release out only once.
std::set<int> releasedThisFrame;
// Looking in the set does not use the release up, so two readers in one frame get the same answer.
// The set outlives each fixture, which is why Frame clears it before anything else.
bool ReleasedThisFrame(InputObject&, int button) {
    return releasedThisFrame.contains(button);
}

// Five buttons of 100 by 100, 200 apart.
struct QIM106 : LayerGame {
    // The base LayerGame is built before this member, so BootGame can already use testHost.
    Game& game = BootGame();

    Game& BootGame() {
        // The scene is set before Boot, so that it is there for whatever is read while booting.
        // Button n spans x from 200n - 100 to 200n and y from 300 to 400: the fourth covers 700 to
        // 800.
        testHost.SetScene({{"PICK_BONUS/WIDTH", "100"},
                           {"PICK_BONUS/HEIGHT", "100"},
                           {"PICK_BONUS.CHOICE_1/X", "100"},
                           {"PICK_BONUS.CHOICE_1/Y", "300"},
                           {"PICK_BONUS.CHOICE_2/X", "300"},
                           {"PICK_BONUS.CHOICE_2/Y", "300"},
                           {"PICK_BONUS.CHOICE_3/X", "500"},
                           {"PICK_BONUS.CHOICE_3/Y", "300"},
                           {"PICK_BONUS.CHOICE_4/X", "700"},
                           {"PICK_BONUS.CHOICE_4/Y", "300"},
                           {"PICK_BONUS.CHOICE_5/X", "900"},
                           {"PICK_BONUS.CHOICE_5/Y", "300"},
                           {"SYMBOL/SRCWIDTH", "240"},
                           {"SYMBOL/SRCHEIGHT", "200"},
                           {"SYMBOL_ANIM_OFFSET/X", "-8"},
                           {"SYMBOL_ANIM_OFFSET/Y", "16"},
                           {"BANNER_TEXT/X", "720"},
                           {"BANNER_TEXT/Y", "60"}});
        testHost.slot.movies = {"PickOutro1", "PickOutro2", "PickOutro3", "PickOutro4", "PickOutro5"};
        testHost.slot.sounds = {"PickOutro1", "PickOutro2", "PickOutro3", "PickOutro4", "PickOutro5"};
        return Boot({{"families/QIM106"}});
    }
    // Allows up to three frames to reach the loop. A failed ASSERT returns from this helper only,
    // and the calling test runs on.
    void InChoiceLoop() {
        StartIntro(10);
        for (int frame = 0; frame < 3 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    // A release of the left button at the point.
    void Frame(std::optional<Point> release = std::nullopt) {
        releasedThisFrame.clear();
        // The comma puts both assignments under the if, so without a release the mouse stays at
        // its last point.
        if (release) releasedThisFrame = {MOUSE_LEFT}, testHost.mouse = {release->x, release->y};
        game.Input->GetMouseButtonReleased = ReleasedThisFrame;
        // Each frame is a tenth of a second, so 350 frames make 35 seconds.
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
    const Banner& Shown() { return game.BannerManager->Current()[game.BannerManager->currentBanner]; }
};

// The game's setup is kept apart from testing::Test so that a test can also make a second game as
// a plain local, as the background test does.
struct QIM106Test : testing::Test, QIM106 {};

TEST_F(QIM106Test, TheFourthButtonIsSentAndItsOutroAndRevealPlayOnceTheHostHasAnswered) {
    InChoiceLoop();
    EXPECT_EQ(Shown().tag, "PickBanner");
    EXPECT_TRUE(game.BannerManager->frozen);
    // A wrong number planted on purpose: the later check for 10 passes only if the field is
    // written in between.
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    // A press let go outside every button, or on an edge, chooses nothing; the release point counts.
    testHost.buttonsPressed = {MOUSE_LEFT};
    // One pixel above the buttons' top at 300; the next release, at x 650, falls in the gap
    // between the third button's end at 600 and the fourth's start at 700.
    Frame(Point{750, 299});
    Frame(Point{650, 350});
    EXPECT_TRUE(Requests().empty());
    Frame(Point{750, 350});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 4"));
    EXPECT_EQ(game.MainUtility->pickChoice, 4);
    // The host answers three frames later: the loop plays on meanwhile and takes no other touch.
    Frame(Point{150, 350});
    Frame();
    Frame();
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_THAT(Requests(), testing::SizeIs(1));
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound PickOutro").empty());
    // The test plays the host's answer by lowering the flag itself; the next frame leaves the
    // loop.
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound PickOutro"), testing::ElementsAre("Slot.PlaySound PickOutro4"));
    // Contains compares whole lines here, so the trailing space is part of the expected text.
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopAllSounds "));
    EXPECT_EQ(Shown().tag, "LogoBanner");
    EXPECT_FALSE(game.BannerManager->frozen);
    Frame();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie PickOutro4"));
}

// However long the host takes to answer, the choice goes to it once and the loop plays on.
TEST_F(QIM106Test, TheLoopWaitsForTheAnswerWithoutATimeLimit) {
    InChoiceLoop();
    testHost.buttonsPressed = {MOUSE_LEFT};
    Frame(Point{350, 350});
    for (int frame = 0; frame < 350; ++frame) Frame();
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    EXPECT_EQ(Current(), "PickLoop");
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
}

TEST_F(QIM106Test, TheButtonsComeFromTheLayoutWithOneSize) {
    const List<Area>& buttons = game.Settings2->Ext<PickButtonSettings>().PickButtons;
    ASSERT_EQ(buttons.size(), 5);
    // These lists count from 1, so index 5 is the last button. Its size comes from the one
    // PICK_BONUS entry that all five share.
    EXPECT_EQ(buttons[5].x, 900);
    EXPECT_EQ(buttons[5].y, 300);
    EXPECT_EQ(buttons[5].width, 100);
    EXPECT_EQ(buttons[5].height, 100);
    const Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.symbolImageWidth, 240);
    EXPECT_EQ(settings.symbolAnimationOffset.y, 16);
    EXPECT_FALSE(settings.creditMeter);
    // Stays 0 although the scene puts BANNER_TEXT at x 720.
    EXPECT_EQ(settings.banner->x, 0);
    EXPECT_EQ(game.BannerManager->BannerFont, "Banner");
}

// A bonus prepared while no transition runs begins in the pick module's state, which shows the chosen option's reveal and
// then goes on to the state that the preparation named.
TEST_F(QIM106Test, ABonusPreparedOutsideATransitionBeginsInThePickOutroAndGoesOn) {
    // No pick loop has run here, so the choice is set by hand; it decides that PickOutro2 is the
    // movie drawn.
    game.MainUtility->pickChoice = 2;
    PrepStage& prepare = *game.BonusUtility->PrepStage;
    game.CurrentTransition = {};
    const Ref<State> first = prepare.DeriveNextState("freeSpinMeterRollup");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Name, "pickOutro");
    const Ref<State> rollup = game.Make<State>("freeSpinMeterRollup");
    rollup->exec = [](State& self) { return Ref<State>(self); };
    game.BonusStates.Add(rollup);
    game.Stage = game.BonusStage;
    // No frame loop enters the state in this test, so its start hook is called by hand before it
    // is run.
    first->OnStateStart(nullptr);
    Ref<State> next;
    // Only the first state is ever run, at most ten times, until it returns one with the expected
    // name. The null check comes first because next starts empty.
    for (int frame = 0; frame < 10 && !(next && next->Name == "freeSpinMeterRollup"); ++frame) next = (*first)();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie PickOutro2"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Name, "freeSpinMeterRollup");

    game.CurrentTransition = game.TransitionStates.Find("PickReveal");
    // With a transition running, the preparation must return that very object, so pointers are
    // compared and not names.
    EXPECT_EQ(prepare.DeriveNextState("freeSpinMeterRollup").get(), game.CurrentTransition.get());
}

// The win cycle's end: nothing before the level-up; the trigger's own only clears; a win banner in the free games gives way
// to the held logo, or in the main stage to the next banner.
TEST_F(QIM106Test, TheWinCyclesEndPutsTheBannersRight) {
    // One row is one ending: the stage and the state that follows, the act's next stage if it
    // triggered one, the win banner count before and after, and whether the logo is held or the
    // banner moved on.
    struct Case {
        std::string stage, next;
        std::optional<std::string> nextStageKey;
        int count, countAfter;
        bool logoHeld, advanced;
    };
    game.LYT.Set("PRESENTATION.FREEZE_LOGO_BANNER_IN_BONUS", "TRUE");
    // No spin has filled the board, so every cell of five reels by three gets a symbol in both
    // stages.
    for (StageUtility* utility : {&*game.MainUtility, &*game.BonusUtility})
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) utility->VisibleSymbols.Grow(reel).Grow(segment) = 6;
    const Ref<State> levelUp = game.Make<State>("levelUp");
    const Ref<State> idle = game.MainStates.Find("idle");
    for (const Case& c : {Case{"Main", "levelUp", std::nullopt, 3, 3, false, false},
                          {"Main", "idle", "Bonus", 3, 0, false, false},
                          {"Main", "idle", std::nullopt, 3, 0, false, true},
                          {"Bonus", "idle", std::nullopt, 3, 0, true, false}}) {
        BannerManager& banners = *game.BannerManager;
        game.Stage = c.stage == "Bonus" ? game.BonusStage : game.MainStage;
        banners.RestoreStage(c.stage);
        banners.EnableBanner("MultiplierBanner", true);
        banners.WIN_BANNER_QTY = c.count;
        // Starts at 1 so that the fall to 0 which marks an advance can be seen.
        banners.alpha = 1;
        game.GameResults[c.stage].acts = {};
        game.GameResults[c.stage].acts.push_back({.nextStageKey = c.nextStageKey});
        game.Utility().CurrentAct = 1;
        // Taken after the setup, so that a move made by enabling or restoring banners does not
        // count as an advance.
        const int before = banners.currentBanner;
        (c.stage == "Bonus" ? game.BonusStates : game.MainStates).winCycle->OnStateEnd(c.next == "levelUp" ? levelUp.get() : idle.get());
        EXPECT_EQ(banners.WIN_BANNER_QTY, c.countAfter) << c.stage << " " << c.next;
        // Comparing with the expected flag checks both ways: rows with false also prove that the
        // logo is not held.
        EXPECT_EQ(c.logoHeld, banners.frozen && Shown().tag == "LogoBanner") << c.stage << " " << c.next;
        EXPECT_EQ(c.advanced, banners.currentBanner != before && banners.alpha == 0) << c.stage << " " << c.next;
        if (c.next != "levelUp") {
            for (const Banner& banner : banners.Current())
                if (banner.tag == "MultiplierBanner") {
                    EXPECT_FALSE(banner.enabled) << c.stage;
                }
        }
    }
}

// The stage's movie "Background" loops on the background layer where the stage has one; the question is asked once.
TEST_F(QIM106Test, AnAnimatedBackgroundIsAskedForOnceAndLooped) {
    AnimatedBackgroundRender& plain = game.MainUtility->CommonRender->Ext<AnimatedBackgroundRender>();
    (*game.MainUtility->CommonRender)();
    // Added only after the first render has asked, so a second question would turn the answer to
    // true.
    testHost.main.movies.insert("Background");
    (*game.MainUtility->CommonRender)();
    EXPECT_EQ(plain.HasAnimatedBG, false) << "the answer stands";

    // The first game's answer already stands, so the looping case needs a game of its own, with
    // movie and layer in place before its first render.
    QIM106 animated;
    animated.testHost.main.movies.insert("Background");
    animated.game.LYT.Set("LAYERS.Background", -30);
    (*animated.game.MainUtility->CommonRender)();
    AnimatedBackgroundRender& background = animated.game.MainUtility->CommonRender->Ext<AnimatedBackgroundRender>();
    EXPECT_EQ(background.HasAnimatedBG, true);
    animated.testHost.log.clear();
    // Drawing for exactly one length of the movie passes its end once, whichever frame it starts
    // from, hence a single rewind.
    for (int frame = 0; frame < animated.testHost.main.movieFrames; ++frame) background.DrawAnimatedBackground();
    EXPECT_THAT(animated.testHost.log.Starting("Main.DrawMovie Background"), testing::SizeIs(animated.testHost.main.movieFrames));
    EXPECT_THAT(animated.testHost.log.Starting("Main.RewindMovie Background"), testing::SizeIs(1));
    EXPECT_EQ(animated.testHost.main.movieDrawn["Background"].layer, -30);
}

// The free games' sounds stop as the way back begins.
TEST_F(QIM106Test, TheWayBackStopsTheStagesSounds) {
    for (const std::string_view name : {"Mathscreen", "BonusComplete"}) {
        // Without this the second transition could pass on the line that the first one logged.
        testHost.log.clear();
        game.TransitionStates.Find(name)->OnStateStart(nullptr);
        EXPECT_THAT(testHost.log.lines, testing::Contains(testing::EndsWith("StopAllSounds "))) << name;
    }
}

}  // namespace
}  // namespace rw::test
