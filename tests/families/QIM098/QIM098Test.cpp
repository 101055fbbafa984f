/*
 * Drives a booted game layer through its choice screen and calls its state hooks directly, to
 * check the requests, events, banners, sounds and movies that result. The fixture boots the game
 * on a scripted test host, whose log records what the game asks of it, so the tests compare log
 * lines and their number. For the choice tests it steps the intro up to the choice loop, after
 * which a press sends a request and clearing WAIT_FOR_SERVER_RESPONSE plays the host's answer.
 * Listeners have to be registered before the step that raises their event.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/Transition/ChoiceChain.h"
#include "features/WILDMULTIPLIERS/WildMultipliers.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Three variants side by side, of which the layout offers the first CHOICE_COUNT.
struct QIM098 : LayerGame {
    // The defaults let TEST_F build the fixture without arguments. BootWith runs while game is
    // still being bound and before events is constructed, so it may touch only what the base class
    // holds.
    explicit QIM098(std::string count = "3", std::string platform = "PROTOTYPE") : game(BootWith(count, platform)) {}

    Game& BootWith(const std::string& count, const std::string& platform) {
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        // The scene is filled before Boot. It defines three areas whatever the count says, so a
        // count of 2 leaves a defined area out of use and a count of 4 asks for one that doesn't
        // exist.
        testHost.SetScene({{"PICK_CHOICE_1/LEFT", "100"},
                           {"PICK_CHOICE_1/RIGHT", "300"},
                           {"PICK_CHOICE_1/TOP", "100"},
                           {"PICK_CHOICE_1/BOTTOM", "300"},
                           {"PICK_CHOICE_2/LEFT", "400"},
                           {"PICK_CHOICE_2/RIGHT", "600"},
                           {"PICK_CHOICE_2/TOP", "100"},
                           {"PICK_CHOICE_2/BOTTOM", "300"},
                           {"PICK_CHOICE_3/LEFT", "700"},
                           {"PICK_CHOICE_3/RIGHT", "900"},
                           {"PICK_CHOICE_3/TOP", "100"},
                           {"PICK_CHOICE_3/BOTTOM", "300"},
                           {"FEATURE/CHOICE_COUNT", count},
                           {"ANIMATION_OFFSET/X", "12"},
                           {"ANIMATION_OFFSET/Y", "-8"},
                           {"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "168"}});
        testHost.slot.movies = {"TransitionIntro1", "TransitionIntro2", "TransitionIntro3"};
        testHost.slot.sounds = {"PickOutro1", "PickOutro2", "PickOutro3"};
        return Boot({{"features/WILDMULTIPLIERS"}, {"families/QIM098"}}, "16X10_4X5_SETTINGS");
    }
    Game& game;
    std::vector<std::string> events;

    // Records each raise of the event with a snapshot of that moment: the choice, whether the game
    // waits, and the requests sent so far. "PickChoiceSelected 2 waiting 0" thus means choice 2
    // made, waiting, nothing sent yet. The callback outlives this call, so it keeps its own copy
    // of the name.
    void Listen(std::string_view name) {
        game.Event->New(name);
        game.Event->Register(
            name, Callback::Capturing([this, name = std::string(name)](Game& game, const EventArgs&) {
                events.push_back(Cat(name, " ", game.MainUtility->pickChoice, game.WAIT_FOR_SERVER_RESPONSE ? " waiting" : "", " ",
                                     static_cast<int>(testHost.log.Starting("DoPickProcess").size())));
            }));
    }
    // Allows three frames for the intro to reach the loop. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    void InChoiceLoop() {
        StartIntro(10);
        for (int frame = 0; frame < 3 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    // Moves the clock on by 0.1 s and runs one frame. A press sets both the button and the mouse
    // position before that frame reads them.
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    // Reads the log from its last clearing on, so the list holds repeated requests as well.
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
};

struct QIM098Test : testing::Test, QIM098 {};

TEST_F(QIM098Test, TheChoiceIsAnnouncedSentAndAnsweredWithTheOutroAndTheRevealOfThatVariant) {
    Listen("FakeStartTransitionCalled");
    Listen("PickChoiceSelected");
    // Stands for a choice left over from before: the 0 in the first event shows that it is cleared
    // by the time the transition starts.
    game.MainUtility->pickChoice = 1;
    InChoiceLoop();
    // A wrong count put in on purpose. That 10 stands here again at the reveal shows that the act
    // is rewritten after the pick.
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    Frame(Point{500, 200});
    // The event comes with the choice made and the request not yet sent.
    EXPECT_THAT(events, testing::ElementsAre("FakeStartTransitionCalled 0 0", "PickChoiceSelected 2 waiting 0"));
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    // A press in the third area while the answer is pending must neither send a second request nor
    // start the outro.
    Frame(Point{800, 200});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    EXPECT_TRUE(testHost.log.Starting("Slot.PlaySound PickOutro").empty());
    // Stands in for the host's answer; the next frame leaves the loop, and the one after it plays
    // the outro's sound and movie.
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    Frame();
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound PickOutro"), testing::ElementsAre("Slot.PlaySound PickOutro2"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionIntro2"));
}

// The host may take as long as it likes: the choice screen loops on and the pick goes to it once.
TEST_F(QIM098Test, TheChoiceScreenWaitsForTheAnswerWithoutATimeLimit) {
    InChoiceLoop();
    Frame(Point{200, 200});
    // Runs 35 s further without an answer, far longer than the frames the other tests wait.
    RunUntil(testHost.now + 35);
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 1"));
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_TRUE(game.WAIT_FOR_SERVER_RESPONSE);
    EXPECT_EQ(game.MainUtility->pickChoice, 1);
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
}

// The wild multipliers' banner is in the free games' list only, off until the spin's end shows it.
TEST_F(QIM098Test, TheBannerListsHoldTheChoiceAndTheMultiplierBanners) {
    const BannerManager& banners = *game.BannerManager;
    // The whole lists are compared, so a banner added to either one fails here too.
    EXPECT_EQ(banners.MainBanners, (BannerList{{"LogoBanner"}, {"3InitiatesBanner"}, {"FGAwardedBanner", false}, {"SandrelBonus"}}));
    EXPECT_EQ(banners.BonusBanners, (BannerList{{"SandrelBonus"}, {"LogoBanner"}, {"MultiplierBanner", false}}));
}

// The layout's count decides how many areas take a touch; a count beyond the areas defined is the layout's error.
TEST(QIM098Choice, TheLayoutsCountLimitsTheAreas) {
    QIM098 two("2");
    two.InChoiceLoop();
    // The point lies in the third area, which the scene defines but the count of 2 leaves out. The
    // press after it shows that the loop still takes touches.
    two.Frame(Point{800, 200});
    EXPECT_TRUE(two.Requests().empty());
    two.Frame(Point{200, 200});
    EXPECT_THAT(two.Requests(), testing::ElementsAre("DoPickProcess 1"));

    QIM098 four("4");
    four.InChoiceLoop();
    // The game boots and reaches the loop with the bad count; the error comes in this frame, even
    // though the press lies in the first area, which exists.
    EXPECT_THROW(four.Frame(Point{200, 200}), LayoutError);
}

TEST_F(QIM098Test, TheSettingsCarryTheAreasAndTheFamilysDifferences) {
    Settings& settings = *game.Settings2;
    const List<ChoiceArea>& areas = settings.Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 3);
    // The list counts from 1, so index 3 is the last of the three areas.
    EXPECT_EQ(areas[3].left, 700);
    EXPECT_EQ(areas[3].bottom, 300);
    EXPECT_EQ(settings.transitionOffset.x, 0);
    EXPECT_EQ(settings.transitionOffset.y, 0);
    EXPECT_FALSE(settings.animationsLayout);
    EXPECT_EQ(settings.symbolAnimationOffset.x, 12);
    EXPECT_EQ(settings.symbolAnimationOffset.y, -8);
}

// The spin's end: the games' event first and the common one last, the multipliers' sum unless the spin goes to idle, and
// the bonus symbol's loop rewound after a main spin that awards no free games.
TEST_F(QIM098Test, TheSpinsEndAnnouncesShowsTheMultipliersAndRewindsTheBonusLoop) {
    // The act's multipliers, if it has any, and its free games go in with the next state's name;
    // the banner quantity and whether the loop is rewound come out.
    struct Case {
        std::optional<List<int>> multipliers;
        int freeGames;
        std::string next;
        int banner;
        bool rewound;
    };
    Listen("SpinStateEndCalled");
    Listen("SpinStateEnded");
    // The first two cases differ only in the next state: 2 + 3 + 5 gives a banner of 10 on the way
    // to the win cycle, while idle leaves it alone, and both rewind. The third has no multipliers
    // to add up, and its 10 free games keep the loop from being rewound.
    for (const Case& c : {Case{List<int>{2, 3, 5}, 0, "winCycle", 10, true},
                          {List<int>{2, 3, 5}, 0, "idle", -1, true},
                          {std::nullopt, 10, "winCycle", -1, false}}) {
        events.clear();
        testHost.log.clear();
        // A sum of these multipliers can't be -1, so finding it afterwards means that the quantity
        // was not touched.
        game.BannerManager->WIN_BANNER_QTY = -1;
        game.GameResults["Main"].acts = {};
        host::Act& act = game.GameResults["Main"].acts.push_back({.nextStageSpins = c.freeGames});
        act.Ext<WildMultiplierAct>().WILD_MULTIPLIER_VALUES = c.multipliers;
        game.MainUtility->CurrentAct = 1;
        // The hook is called directly and no frame runs, so what is checked below comes from this
        // call alone.
        game.MainStates.spin->OnStateEnd(game.MainStates.Find(c.next).get());
        // Only the beginnings are compared, as the listener appends the choice and the request
        // count to each name.
        EXPECT_THAT(events, testing::ElementsAre(testing::StartsWith("SpinStateEndCalled"), testing::StartsWith("SpinStateEnded")));
        EXPECT_EQ(game.BannerManager->WIN_BANNER_QTY, c.banner) << c.next;
        EXPECT_EQ(testHost.log.Starting("Main.RewindMovie B1Loop").size(), c.rewound ? 1u : 0u) << c.freeGames;
    }
}

TEST_F(QIM098Test, ASpinSoundThatDoesNotTrailStopsAtTheSpinsEnd) {
    game.GameResults["Main"].acts.push_back({});
    game.MainUtility->CurrentAct = 1;
    game.MainStates.spin->Ext<SpinSound>().SpinSoundIndex = 3;
    game.MainStates.spin->OnStateEnd(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound ReelSpin3").empty());
    // The setting takes effect on the running game, so it is read when the spin ends and not just
    // at boot. The first call above, without it, let the sound go on.
    game.LYT.Set("SOUND.SPIN_SOUND.TRAIL", "FALSE");
    game.MainStates.spin->OnStateEnd(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.StopSound ReelSpin3"), testing::SizeIs(1));
}

// A slammed animation stops the overlay sounds of its stage; one that ends by itself stops none.
TEST_F(QIM098Test, ASlammedAnimationStopsItsStagesOverlaySounds) {
    struct Case {
        bool bonus, slammed;
        std::vector<std::string> stopped;
    };
    for (const Case& c : {Case{false, true, {"Main.StopSound WWOverlay"}},
                          {true, true, {"Bonus.StopSound WWHighOverlay", "Bonus.StopSound WWMidOverlay", "Bonus.StopSound WWLowOverlay"}},
                          {false, false, {}}}) {
        testHost.log.clear();
        // The stage and the set of states have to change together, since the expected lines carry
        // the stage's name.
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        Animate& animate = *(c.bonus ? game.BonusStates : game.MainStates).animate;
        animate.Slammed = c.slammed;
        animate.FinishState("winCycle");
        std::vector<std::string> stopped;
        // Keeps every stopped overlay whatever its stage, so one stopped on the wrong stage fails
        // the comparison; other sounds are ignored.
        for (const std::string& line : testHost.log.lines)
            if (line.find("Overlay") != std::string::npos && line.find("StopSound") != std::string::npos) stopped.push_back(line);
        EXPECT_EQ(stopped, c.stopped) << c.bonus << c.slammed;
    }
}

// The loop sound follows the win sound in a main win without free games; the win cycle starts it in any case.
TEST_F(QIM098Test, TheWinningSymbolsLoopSoundFollowsItsWinSound) {
    testHost.main.sounds = {"M1", "M1Loop"};
    game.MainUtility->highestWin = 2;
    // The common animation itself is not under test here.
    game.MainStates.animate->Parent("QIM098.animate").exec = [](State& self) { return Ref<State>(self); };
    // The case with free games comes first because playing is not cleared between the passes: a
    // loop started by the other case would still be there and fail it.
    for (const int freeGames : {10, 0}) {
        game.GameResults["Main"].acts = {};
        game.GameResults["Main"].acts.push_back({.nextStageSpins = freeGames});
        game.MainUtility->CurrentAct = 1;
        game.MainStates.animate->exec();
        EXPECT_EQ(testHost.main.playing.contains("M1Loop"), freeGames == 0) << freeGames;
    }
    // Silences the loop that the last pass started, or the win cycle's check would pass without
    // the win cycle doing anything.
    testHost.main.playing.clear();
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 40);
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment) game.MainUtility->VisibleSymbols.Grow(reel).Grow(segment) = 6;
    game.MainStates.winCycle->OnStateStart(nullptr);
    EXPECT_TRUE(testHost.main.playing.contains("M1Loop"));
}

// Off the smartphone three background movies loop behind the game, each rewound when it is done.
TEST(QIM098Background, ThreeMoviesLoopOffTheSmartphone) {
    for (const std::string platform : {"TABLET", "SMARTPHONE"}) {
        QIM098 game("3", platform);
        TestScreen& main = game.testHost.main;
        main.movies = {"Boy_Background", "Girl_Background", "Glass_Background"};
        // One draw short of its end, so that the single pass below finishes this movie and no
        // other. Only it may then be rewound.
        main.movieDraws["Girl_Background"] = main.movieFrames - 1;
        game.game.LYT.Set("LAYERS.BackgroundAnimation", -25);
        game.game.Platform->UI->DrawCustomizedUI();
        const std::vector<std::string> drawn = game.testHost.log.Starting("Main.DrawMovie");
        // The movies are there on the smartphone as well, so an empty list means that the game
        // chose not to draw them.
        if (platform == "SMARTPHONE") {
            EXPECT_TRUE(drawn.empty());
            continue;
        }
        EXPECT_THAT(drawn, testing::ElementsAre("Main.DrawMovie Boy_Background", "Main.DrawMovie Girl_Background",
                                                "Main.DrawMovie Glass_Background"));
        EXPECT_EQ(main.movieDrawn["Glass_Background"].layer, -25);
        EXPECT_THAT(game.testHost.log.Starting("Main.RewindMovie"), testing::ElementsAre("Main.RewindMovie Girl_Background"));
    }
}

}  // namespace
}  // namespace rw::test
