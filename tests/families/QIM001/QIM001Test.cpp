/*
 * Plays a free-spin choice game against a scripted host and checks what the host is asked, what is
 * drawn and what state is kept. The fixture fills the host and boots the game; InChoiceLoop then
 * takes the intro to the choice loop, and Frame steps it on. A press inside an area sends a
 * request and raises WAIT_FOR_SERVER_RESPONSE, which a test clears in the host's place to let the
 * game go on. The later tests set up stages, reels and win cycles by hand and call their methods
 * directly.
 */
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "families/QIM001/QIM001.h"
#include "features/TUMBLING/Tumbling.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Three areas side by side; the second reaches into the first where a case makes them overlap.
struct QIM001 : LayerGame {
    // The base's testHost is built before this member is initialised, so BootWith can fill it and
    // boot here. BootWith must not touch `game`, which is not bound until it returns.
    explicit QIM001(std::string twoLeft = "400", std::string platform = "PROTOTYPE") : game(BootWith(twoLeft, platform)) {}

    Game& BootWith(const std::string& twoLeft, const std::string& platform) {
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        // All areas span y 100 to 300. In x they are 100 to 300, 400 to 600 and 700 to 900, with
        // gaps between them; a twoLeft of 250 makes the first two share 250 to 300.
        testHost.SetScene({{"PICK_AREAS.ONE/LEFT", "100"},
                           {"PICK_AREAS.ONE/RIGHT", "300"},
                           {"PICK_AREAS.ONE/TOP", "100"},
                           {"PICK_AREAS.ONE/BOTTOM", "300"},
                           {"PICK_AREAS.TWO/LEFT", twoLeft},
                           {"PICK_AREAS.TWO/RIGHT", "600"},
                           {"PICK_AREAS.TWO/TOP", "100"},
                           {"PICK_AREAS.TWO/BOTTOM", "300"},
                           {"PICK_AREAS.THREE/LEFT", "700"},
                           {"PICK_AREAS.THREE/RIGHT", "900"},
                           {"PICK_AREAS.THREE/TOP", "100"},
                           {"PICK_AREAS.THREE/BOTTOM", "300"},
                           {"SYMBOL_ANIM_SCALE/WINCYCLE_X", "2"},
                           {"SYMBOL_ANIM_SCALE/WINCYCLE_Y", "3"},
                           {"SYMBOL/WIDTH", "224"},
                           {"SYMBOL/HEIGHT", "168"}});
        testHost.slot.movies = {"TransitionOutroX", "TransitionOutroPlus", "TransitionOutroSquare"};
        testHost.slot.sounds = {"CrossOutro", "PlusOutro", "SquareOutro", "TransitionLoop"};
        return Boot({{"features/TUMBLING"}, {"families/QIM001"}}, "16X10_4X5_SETTINGS");
    }
    Game& game;

    // The main act leads to the free spins; the intro, whose movie is missing, hands over to the choice loop at once.
    void InChoiceLoop() {
        // StartIntro(10) leaves ten spins in act 1, the value that the restored results are
        // checked against. A failed ASSERT returns from this helper alone, and the calling test
        // goes on.
        StartIntro(10);
        game.MainUtility->CurrentAct = 1;
        for (int frame = 0; frame < 3 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    // The clock moves before the frame runs, so 600 calls are 60 s of game time. Keys are replaced
    // at each call and must be passed again to stay pressed; the mouse is written only when a
    // press is given.
    void Frame(std::optional<Point> press = std::nullopt, std::set<int> keys = {}) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.keysPressed = std::move(keys);
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
};

struct QIM001Test : testing::Test, QIM001 {};

TEST_F(QIM001Test, TheChoiceGoesToTheHostAndTheMainResultsComeBackAsTheTriggerLeftThem) {
    InChoiceLoop();
    // The host rewrites the main stage's results while it answers.
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    // Spins and act now both differ from what the trigger left, 99 against 10 and 4 against 1, so
    // restoring just one of them would fail below.
    game.MainUtility->CurrentAct = 4;
    Frame(Point{500, 200});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    EXPECT_EQ(game.MainUtility->pickChoice, 2);
    EXPECT_TRUE(game.WAIT_FOR_SERVER_RESPONSE);
    // Presses while the answer is outstanding choose nothing more, and the loop waits for it without end.
    Frame(Point{800, 200});
    RunUntil(testHost.now + 60);
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 2"));
    EXPECT_EQ(Current(), "PickLoop");

    // Clearing the flag stands for the host's answer. The next frame takes the loop to PickReveal
    // and puts back the results and the act together.
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    EXPECT_EQ(game.MainUtility->CurrentAct, 1);
    // The copy put back is the game's own: the host's later writes do not reach it.
    game.GameResults["Main"].acts[1].nextStageSpins = 5;
    // Two more frames of play would turn the 5 back into 10 if the copy were put back on each
    // frame rather than once.
    Frame();
    Frame();
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 5);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie TransitionOutroPlus"));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.PlaySound PlusOutro"));
}

// Only a press strictly inside an area chooses; every area that holds it is sent, in order, and the last stands.
TEST(QIM001Choice, APressChoosesEachAreaThatHoldsItStrictlyAndTheLastStands) {
    struct Case {
        std::string twoLeft;
        Point press;
        std::vector<std::string> requests;
        int choice;
    };
    // With twoLeft at 400, x 100 and y 100 lie on edges of the first area and x 350 in the gap, so
    // none of them chooses; y 299 is just inside the third's bottom edge. With 250, x 280 is
    // inside both 100 to 300 and 250 to 600, so two requests go out and 2 stands, while x 200 is
    // inside the first alone.
    for (const Case& c : {Case{"400", {100, 200}, {}, 0},
                          {"400", {350, 200}, {}, 0},
                          {"400", {200, 100}, {}, 0},
                          {"400", {800, 299}, {"DoPickProcess 3"}, 3},
                          {"250", {280, 200}, {"DoPickProcess 1", "DoPickProcess 2"}, 2},
                          {"250", {200, 200}, {"DoPickProcess 1"}, 1}}) {
        // A new game for each case, since the request log and pickChoice would carry over.
        QIM001 fresh(c.twoLeft);
        fresh.InChoiceLoop();
        fresh.Frame(c.press);
        EXPECT_EQ(fresh.Requests(), c.requests) << c.press.x << "," << c.press.y;
        EXPECT_EQ(fresh.game.MainUtility->pickChoice, c.choice) << c.press.x << "," << c.press.y;
    }
}

// Neither the spin key nor a time-out ends the choice: the free games that follow are the host's answer to it.
TEST_F(QIM001Test, OnlyAChoiceEndsTheLoop) {
    InChoiceLoop();
    // Sixty seconds of game time with the spin key pressed on each frame, so a time-out and a skip
    // by key would both show.
    for (int frame = 0; frame < 600; ++frame) Frame(std::nullopt, {KEY_SPACE});
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_TRUE(Requests().empty());
    ASSERT_EQ(game.PickTargets().size(), 3u) << "the player is offered the three areas";
    Frame(Point{200, 200});
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_TRUE(game.PickTargets().empty());
}

TEST_F(QIM001Test, TheNextIntroStartsWithNoChoice) {
    game.MainUtility->pickChoice = 3;
    InChoiceLoop();
    EXPECT_EQ(game.MainUtility->pickChoice, 0);
}

// The free games wear the chosen option; the main stage its plain assets, whatever was chosen before.
TEST(QIM001Dressing, TheFreeGamesWearTheChoiceAndTheMainStageItsPlainAssets) {
    QIM001 phone("400", "SMARTPHONE");
    Game& game = phone.game;
    // The choice is set while the main stage is current, so the plain names that follow show that
    // the stage decides before the choice does.
    game.MainUtility->pickChoice = 3;
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    EXPECT_EQ(ui.GetBackgroundAsset(), "Background");
    ui.DrawBezel();
    game.Stage = game.BonusStage;
    EXPECT_EQ(ui.GetBackgroundAsset(), "Background3");
    ui.DrawBezel();
    // The blank after Bezel in the matcher matters: Starting also returns Bezel3 lines, and
    // without the blank one of those would pass as the plain bezel.
    EXPECT_THAT(phone.testHost.log.Starting("Main.DrawSprite Bezel"), testing::ElementsAre(testing::StartsWith("Main.DrawSprite Bezel ")));
    EXPECT_THAT(phone.testHost.log.Starting("Bonus.DrawSprite Bezel"),
                testing::ElementsAre(testing::StartsWith("Bonus.DrawSprite Bezel3 ")));
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 40);
    game.GameResults["Bonus"].acts.push_back({});
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment) game.BonusUtility->VisibleSymbols.Grow(reel).Grow(segment) = 3;
    // The state is started outside a frame, so its act, symbols and layer are supplied by hand.
    // The bonus win cycle alone is started, and the main one must not pick up its overlay.
    game.BonusStates.winCycle->OnStateStart(nullptr);
    EXPECT_EQ(game.BonusStates.winCycle->BackgroundOverlayAsset, "GameBackground3");
    EXPECT_NE(game.MainStates.winCycle->BackgroundOverlayAsset, "GameBackground3");
}

TEST_F(QIM001Test, TheSettingsCarryTheAreasAndScaleAnimationsAsTheSymbols) {
    const Settings& settings = *game.Settings2;
    const List<ChoiceArea>& areas = game.Settings2->Ext<ChoiceSettings>().PickActivator;
    ASSERT_EQ(areas.size(), 3);
    EXPECT_EQ(areas[3], (host::Rect{.left = 700, .top = 100, .right = 900, .bottom = 300}));
    // The scene's symbol of 224 by 168, over 256, gives 0.875 and 0.65625.
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 224.0 / 256);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 168.0 / 256);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_EQ(settings.transitionOffset.y, -124);
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(settings.creditsSummary->x, 740);
}

// The landing sounds its stop from left to right, and a bonus-stop sound that it played is not played again by the tumbles.
TEST_F(QIM001Test, ReelStopsPanAcrossTheReelsAndBonusStopsMarkTheTumblersRecord) {
    game.LYT.Set("SOUND.PAN_REEL_STOP", "TRUE");
    testHost.main.sounds = {"ReelStop1", "ReelStop2", "ReelStop3", "ReelStop4", "ReelStop5", "BonusStop1"};
    game.Utility().VisibleSymbols = VisibleSymbolGrid{};
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment) game.Utility().VisibleSymbols.Grow(reel).Grow(segment) = 3;
    game.GameResults["Main"].acts.push_back({});
    game.AnticipationHandler = game.Make<AnticipationHandler>();
    game.AnticipationHandler->smartSound = {false, true, false, false, false};
    game.SpinnerState.clear();
    for (int reel = 1; reel <= 5; ++reel) game.SpinnerState.push_back(game.Make<SpinRecord>())->reelIndex = reel;
    game.StandardSpinner->Start->Init->OnReelLand(5);
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->OnReelLand();
    // The pan rises by 0.5 a reel: (reel - 3) / 2 gives -1 for reel 1, 0 for reel 3 and 1 for reel
    // 5. BonusStop1 belongs to reel 2, the one marked in smartSound, and carries no pan.
    EXPECT_THAT(
        testHost.log.Starting("Main.PlaySound"),
        testing::ElementsAre("Main.PlaySound ReelStop1 pan=-1", "Main.PlaySound ReelStop2 pan=-0.5", "Main.PlaySound BonusStop1",
                             "Main.PlaySound ReelStop3 pan=0", "Main.PlaySound ReelStop4 pan=0.5", "Main.PlaySound ReelStop5 pan=1"));
    const List<bool>& finished = game.Ext<TumblerState>().SmartSoundHandler->Ext<SmartSounds>().smartSoundFinished;
    EXPECT_TRUE(finished.ValueOr(2, false));
    EXPECT_FALSE(finished.ValueOr(1, false));
    EXPECT_TRUE(game.SpinnerState[2]->smartReel);
}

// Win animations come from the stage alone, at the layout's win-cycle scale, and unzoomed under a transition.
TEST_F(QIM001Test, WinAnimationsAreTheStagesAtTheWinCycleScale) {
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 4; ++segment) game.Utility().VisibleSymbols.Grow(reel).Grow(segment) = 3;
    // Each movie is added in one place, SharedOnly to the slot and M2Win to the main stage, so a
    // fall-back from the stage to the shared movies would show as a Slot.DrawMovie line.
    testHost.slot.movies.insert("SharedOnly");
    testHost.main.movies.insert("M2Win");
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.Settings2->animationsLayout = true;
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", "TRUE");
    game.TransitionPlaying = true;
    winCycle.DrawSymbolMovieAtPosition(2, 1, "M2Win", std::nullopt);
    winCycle.DrawSymbolMovieAtPosition(2, 1, "SharedOnly", std::nullopt);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::ElementsAre("Main.DrawMovie M2Win"));
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawMovie").empty()) << "the shared movie is not drawn";
    EXPECT_FALSE(winCycle.ShouldDoContinuousAnimation());
    EXPECT_FALSE(winCycle.UseLoopMovie());
    // Both states must hold the same function, so that the win cycle on return from the bonus
    // draws by the same rule.
    EXPECT_EQ(game.MainStates.returnFromBonusWinCycle->DrawSymbolMovieAtPosition.Get(), winCycle.DrawSymbolMovieAtPosition.Get());
}

}  // namespace
}  // namespace rw::test
