/*
 * Drives the pay table, payline select, pre-show, return from the bonus and its win cycle against
 * a fake platform, and checks the state reached, the host's log and the values left behind. A test
 * names a state as CurrentMainState and calls Frame, which sets the clock, runs one host frame and
 * then drops the click and the spin press. A state's choice of a successor shows in Current()
 * right after that frame, but what it does on leaving happens in the frame that follows. That is
 * why many tests run one more frame before they look at awards, volume or printed lines. Input,
 * click test, new bet and the way into the win cycle are stubs reached through the game, so the
 * fixture must install them before the first frame.
 */
#include <limits>

#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/MainStates/PaylineSelect.h"
#include "common/MainStates/Paytable.h"
#include "common/MainStates/PreShow.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "core/Error.h"
#include "host/Entry.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using host::Award;

// The platform input and clicks, as the platform would give them.
struct FakePlatform {
    // The enabled flag lasts until someone changes it, while a spin press lasts for one frame
    // because Frame resets it.
    bool enabled = true, spinPressed = false;
    // Names a button by the address of its area in the settings; null means that nothing is
    // clicked.
    const Area* clicked = nullptr;
};

bool IsEnabled(PlatformInput& self) {
    return self.game.Ext<FakePlatform>().enabled;
}
void Enable(PlatformInput& self, bool enabled) {
    self.game.Ext<FakePlatform>().enabled = enabled;
}
bool SpinPressed(PlatformInput& self) {
    return self.game.Ext<FakePlatform>().spinPressed;
}
// Compares addresses, not positions, so a click reaches a button whatever area the test gave it.
// The null check keeps a missing area from matching the null that stands for no click.
bool Clicked(Game& game, const Area* area) {
    return area && game.Ext<FakePlatform>().clicked == area;
}
void Nothing(CommonRender&) {}
void NoSymbols(DrawSymbols&, std::optional<double>) {}
// Leaves a line in testHost.printed, which is how the pre-show tests learn whether and when the
// roll-up was started.
void PrintGoToWinCycle(GoToWinCycle& self) {
    self.game.Print("GoToWinCycle");
}
// A new bet's answer is the name of the next state, so a state that places a bet here must end up
// in "spin".
std::string NewSpin(NewBet&) {
    return "spin";
}
// Returning the state itself means no change, so a state with this exec stays current until a test
// replaces it.
Ref<State> Stay(State& self) {
    return self;
}

// The paylines are numbered 1 to lines: WithLines(3) pays on 1, 2 and 3, and WithLines(0) has
// none, as a scatter award.
Award WithLines(int lines, int type = 2, Money win = 10) {
    Award award;
    award.type = type;
    award.win = win;
    for (int line = 1; line <= lines; ++line) award.paylines.push_back(line);
    return award;
}

// The reference members are bound before the constructor's body runs, so the game and its main
// utility must already exist when PresentationTest is done.
struct SideStatesTest : PresentationTest {
    StageUtility& main = *game.MainUtility;
    FakePlatform& platform = game.Ext<FakePlatform>();

    SideStatesTest() {
        PlatformInput& input = *game.Platform->Input;
        // The states alone: the development platform's per-frame input stands aside.
        input.Update = [](PlatformInput&) {};
        input.IsEnabled = IsEnabled;
        input.Enable = Enable;
        input.SpinPressed = SpinPressed;
        // The platform's own reading of the input would take the test's presses first.
        input.Update = [](PlatformInput&) {};
        game.ButtonPressed = Clicked;
        // Fills the gap where the game has no renderer yet; one that exists keeps its own exec.
        // The comma makes both assignments depend on the if.
        if (!main.CommonRender) main.CommonRender = game.Make<CommonRender>(), main.CommonRender->exec = Nothing;
        if (!main.DrawSymbols) main.DrawSymbols = game.Make<DrawSymbols>(), main.DrawSymbols->exec = NoSymbols;
        if (!main.GoToWinCycle) main.GoToWinCycle = game.Make<GoToWinCycle>();
        // Replaced even where the game brought its own, unlike the two drawing members above,
        // because the tests depend on the printed line.
        main.GoToWinCycle->exec = PrintGoToWinCycle;
        if (!main.newBet) main.newBet = game.Make<NewBet>();
        main.newBet->exec = NewSpin;
        // States the game already has are kept with their real behaviour; those missing are added
        // as mere places to arrive at.
        for (const char* name : {"idle", "spin", "winCycle", "returnFromBonusWinCycle"})
            if (!game.MainStates.Find(name)) {
                // The ending is tested without its W because the case differs: "winCycle" and
                // "returnFromBonusWinCycle" both end in "inCycle". Those two must be of type
                // WinCycle, the others can be plain states.
                const Ref<State> state =
                    std::string_view(name).ends_with("inCycle") ? Ref<State>(game.Make<WinCycle>(name)) : game.Make<State>(name);
                state->exec = Stay;
                game.MainStates.Add(state);
            }
        game.LYT.Set("LAYERS.Paytable", 90);
        // The depths differ from one another, so a logged depth tells which layer was used; the
        // win box on 42 lies next to the payline on 43.
        for (const auto& [layer, depth] : {std::pair{"SymbolAnimation", 40},
                                           {"SymbolAnimation_WinCycle", 41},
                                           {"WinBox", 42},
                                           {"Payline", 43},
                                           {"Celebration", 44},
                                           {"Bezel", 20}})
            game.LYT.Set(Cat("LAYERS.", layer), depth);
        // Five reels show 2, 3 and 4, with 5 above and 6 below. Symbol 1, the bonus symbol, is
        // left out, so a test that needs it places it itself.
        for (int reel = 1; reel <= 5; ++reel) {
            main.VisibleSymbols.push_back({2, 3, 4});
            main.VisibleSymbols.Above.push_back({5});
            main.VisibleSymbols.Below.push_back({6});
        }
        // Starts from idle with one frame at time 0 behind it, so the state a test then names is
        // reached by a change of state.
        game.CurrentMainState = game.MainStates.Find("idle");
        Frame(0);
    }
    // Set the click or spin press before the call: both are forgotten afterwards, so one press
    // cannot act in two frames. If the host frame throws, they are not reset.
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
        platform.clicked = nullptr;
        platform.spinPressed = false;
    }
    std::string Current() { return game.CurrentMainState->Name; }
    // The lists count from 1, so this is the first act of the main game. It is a reference, and
    // tests write its awards in place.
    host::Act& Act() { return game.GameResults["Main"].acts[1]; }
};

TEST_F(SideStatesTest, ThePayTablePagesWrapAroundBothWays) {
    const PlatformSettings& settings = *game.Platform->Settings;
    struct Case {
        int pages, from;
        const Area* button;
        int to;
    };
    // Next from the last page goes to the first (3 of 3 to 1) and back from the first goes to the
    // last (1 of 3 to 3). With a single page both buttons lead to page 1 again. The step from 2 to
    // 3 is the plain case without a wrap.
    for (const Case& c :
         {Case{1, 1, &settings.nextPayButton, 1}, Case{1, 1, &settings.backPayButton, 1}, Case{3, 1, &settings.backPayButton, 3},
          Case{3, 3, &settings.nextPayButton, 1}, Case{3, 2, &settings.nextPayButton, 3}}) {
        game.PAYTABLE_IMAGES = c.pages;
        game.PAYTABLE_INDEX = c.from;
        game.CurrentMainState = game.MainStates.Find("paytable");
        platform.clicked = c.button;
        Frame(1);
        EXPECT_EQ(game.PAYTABLE_INDEX, c.to) << c.pages << " pages, from " << c.from;
        // Turning pages must not leave the pay table. From the second case on it is therefore
        // already current, and just the count and the index change.
        EXPECT_EQ(Current(), "paytable");
    }
}

TEST_F(SideStatesTest, ThePayTableReturnsToTheStateItInterruptedAndGivesTheInputBackAsItWas) {
    // A state that leaves the input as it finds it.
    const Ref<State> interrupted = game.Make<State>("interrupted");
    // An exec that touches nothing is needed here: a state that enabled the input by itself would
    // hide whether the pay table gave it back.
    interrupted->exec = Stay;
    game.MainStates.Add(interrupted);
    // Both values are tried because a pay table that simply enabled the input on leaving would
    // pass with true and fail with false.
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        platform.enabled = enabled;
        game.CurrentMainState = interrupted;
        // The interrupted state runs a frame first, so that it is the one the pay table finds
        // itself taking over from.
        Frame(1);
        game.CurrentMainState = game.MainStates.Find("paytable");
        Frame(2);
        EXPECT_EQ(game.MainStates.paytable->SuspendedState->Name, "interrupted");
        EXPECT_FALSE(platform.enabled);
        EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_Paytable"),
                    testing::Contains(testing::StartsWith("Slot.DrawSprite common_Paytable1 ")));
        // Asks for the pay table while it is already showing. If the request survived, the state
        // returned to could open it again straight away.
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        platform.clicked = &game.Platform->Settings->returnToGameButton;
        Frame(3);
        EXPECT_EQ(Current(), "interrupted");
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST) << "a request made while it shows is dropped";
        Frame(4);
        // Checked one frame after the change of state, when the pay table has been left and the
        // remembered value is back.
        EXPECT_EQ(platform.enabled, enabled);
    }
}

// The page at the reel area's corner in its own scale; one button only shows pressed, back before next; the labels centred.
TEST_F(SideStatesTest, ThePayTableDrawsItsPageButtonsAndLabels) {
    PlatformSettings& settings = *game.Platform->Settings;
    // Back covers x from 10 to 110 and next from 50 to 150, so the mouse at 60, 20 lies on both.
    // The expected log then shows which of them wins: back is drawn pressed and next is not.
    settings.backPayButton = {10, 10, 100, 40};
    settings.nextPayButton = {50, 10, 100, 40};
    settings.returnToGameButton = {300, 10, 100, 40};
    game.Settings2->reelStripStart = {7, 9};
    game.PAYTABLE_IMAGES = 2;
    game.PAYTABLE_INDEX = 2;
    testHost.buttonsHeld = {MOUSE_LEFT};
    testHost.mouse = {60, 20};
    game.CurrentMainState = game.MainStates.Find("paytable");
    testHost.log.clear();
    Frame(1);
    // The exact list also fixes the order: first the dimming, then the page over it, then the
    // buttons over the page. They share layer 90, and the page sits at 7, 9, the reel strip's
    // start.
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"),
                testing::ElementsAre("Slot.DrawSprite common_Dim 0 0 90", "Slot.DrawSprite common_Paytable2 7 9 90",
                                     "Slot.DrawSprite common_BackButtonDown 10 10 90", "Slot.DrawSprite common_NextButton 50 10 90",
                                     "Slot.DrawSprite common_ReturnButton 300 10 90"));
    const host::SpriteDraw& page = testHost.slot.spriteDrawn.at("common_Paytable2");
    EXPECT_DOUBLE_EQ(page.scaleX, 852.0 / 838.0);
    EXPECT_DOUBLE_EQ(page.scaleY, 491.0 / 489.0);
    // Each label's place is the middle of its button: back gives 10 + 100 / 2 = 60, next 50 + 50 =
    // 100, return 300 + 50 = 350, and y is 10 + 40 / 2 = 30 for all three.
    for (const auto& [font, label, x] : {std::tuple{"common_PaytableBackButtonText", "BACK", 60.0},
                                         {"common_PaytableNextButtonText", "NEXT", 100.0},
                                         {"common_PaytableReturnButtonText", "RETURN TO GAME", 350.0}}) {
        EXPECT_EQ(testHost.slot.alignments.at(font), host::Align::VCenter) << font;
        const host::StringDraw& drawn = testHost.slot.stringDrawn.at(label);
        EXPECT_EQ(std::tuple(drawn.x, drawn.y, drawn.layer), std::tuple(x, 30.0, 90)) << label;
    }
    testHost.buttonsHeld.clear();
    testHost.log.clear();
    Frame(2);
    // The search text also matches "common_BackButtonDown", so the blank after the name in the
    // matcher is what proves that the released picture is drawn.
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_BackButton"),
                testing::ElementsAre(testing::StartsWith("Slot.DrawSprite common_BackButton ")));
}

// On the development platform a pay table whose return button the layout gives no area is an error, not a pay table that is
// never left.
TEST_F(SideStatesTest, ThePayTableWithAReturnButtonOfNoAreaIsAnErrorOnTheDevelopmentPlatform) {
    // A reference into the live settings, so the changed width is what the pay table reads when it
    // is entered.
    Area& back = game.Platform->Settings->returnToGameButton;
    // NaN compares false with every number, so a check written as width <= 0 would let it pass.
    // Both widths have to end in the error.
    for (const double width : {0.0, std::numeric_limits<double>::quiet_NaN()}) {
        back.width = width;
        game.CurrentMainState = game.MainStates.Find("paytable");
        EXPECT_THROW(Frame(1), Error) << width;
        // The error leaves the pay table current. A frame in idle in between makes the next width
        // meet a fresh entry.
        game.CurrentMainState = game.MainStates.Find("idle");
        Frame(2);
    }
}

TEST_F(SideStatesTest, PaylineSelectWaitsForASpinThePayTableOrItsTimeOut) {
    PaylineSelect& select = *game.MainStates.paylineSelect;
    // Entered at 10 with two seconds to run: at 12 exactly two have passed, which is not yet
    // enough, and at 12.01 the state gives way to idle.
    select.Duration = 2;
    main.BetLevelChanged = true;
    game.CurrentMainState = game.MainStates.Find("paylineSelect");
    Frame(10);
    Frame(12);
    EXPECT_EQ(Current(), "paylineSelect") << "not yet past the time-out";
    Frame(12.01);
    EXPECT_EQ(Current(), "idle");
    // The flag for a changed bet level is looked at after one more frame, when payline select has
    // been left.
    Frame(13);
    EXPECT_FALSE(main.BetLevelChanged);

    // Zero means no time-out, not an immediate one: 980 seconds after it was entered the state is
    // still there.
    select.Duration = 0;
    game.CurrentMainState = game.MainStates.Find("paylineSelect");
    Frame(20);
    Frame(1000);
    EXPECT_EQ(Current(), "paylineSelect") << "without a time-out it stays";
    // The pay table opened by request starts at page 1, whatever page was shown last, and the
    // request is used up so that it opens once.
    game.PAYTABLE_INDEX = 3;
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    Frame(1001);
    EXPECT_EQ(Current(), "paytable");
    EXPECT_EQ(game.PAYTABLE_INDEX, 1);
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);

    // Away from the development platform the spin press comes through the platform input, and the
    // state's successor is what the stubbed new bet answers.
    game.PLATFORM = "MOBILE";
    game.CurrentMainState = game.MainStates.Find("paylineSelect");
    Frame(1002);
    platform.spinPressed = true;
    Frame(1003);
    EXPECT_EQ(Current(), "spin") << "the new bet's answer";
    EXPECT_FALSE(select.shouldDraw) << "no paylines outside real-money builds";
}

// On the development platform the bet keys act while the lines show, and a further line change starts the time-out again.
TEST_F(SideStatesTest, PaylineSelectOnTheDevelopmentPlatformRestartsItsTimeOutOnALineChange) {
    game.MainStates.paylineSelect->Duration = 2;
    double t = 10;
    // The same presses are given on both platforms, and just the prototype may react to them.
    // There the change at t + 1 moves the end from t + 2 to t + 3: at t + 2.5 the state remains
    // and at t + 3.01 it is gone. On the other platform it has already ended by t + 2.5.
    for (const std::string_view platformName : {"PROTOTYPE", "MOBILE"}) {
        SCOPED_TRACE(platformName);
        const bool prototype = platformName == "PROTOTYPE";
        game.PLATFORM = platformName;
        testHost.betLevel = 1;
        game.CurrentMainState = game.MainStates.Find("paylineSelect");
        Frame(t);
        testHost.keysPressed = {KEY_3, KEY_7};
        Frame(t + 1);
        EXPECT_EQ(testHost.betLevel, prototype ? 3 : 1);
        // A key leaves the set once it is read, so an empty set proves that both keys were asked
        // for, and a full one that neither was.
        EXPECT_EQ(testHost.keysPressed.empty(), prototype) << "the multiplier key is read as well";
        Frame(t + 2.5);
        EXPECT_EQ(Current(), prototype ? "paylineSelect" : "idle");
        if (prototype) {
            Frame(t + 3.01);
            EXPECT_EQ(Current(), "idle") << "two seconds after the line change";
        }
        Frame(t + 4);
        // Unread keys stay in the set, so they are removed before another pass could see them.
        testHost.keysPressed.clear();
        // Keeps the clock running forward: the first pass ends at 14 and the second starts at 20.
        t += 10;
    }
}

// A bucket takes whole awards until its payline count reaches the most allowed, and the next award
// opens a new one. With 100, the awards 60 and 50 share a bucket although they make 110, and 30
// goes into the second. The sum of 0, 99, 0 and 2 is 101, which closes the bucket as well. Without
// awards there is still one bucket, an empty one.
TEST_F(SideStatesTest, ThePreShowBucketsAwardsWithoutSplittingThem) {
    PreShow& preShow = *game.MainStates.preShow;
    game.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 100);
    struct Case {
        std::vector<int> lines;
        std::vector<std::vector<int>> buckets;
    };
    // A scatter award has no paylines and is kept; a bucket that reaches the most exactly leaves an empty last one.
    for (const Case& c :
         {Case{{60, 50, 30}, {{60, 50}, {30}}}, Case{{100}, {{100}, {}}}, Case{{0, 99, 0, 2}, {{0, 99, 0, 2}, {}}}, Case{{}, {{}}}}) {
        // The act is shared by the cases, so the awards of the one before must go first.
        Act().awards.clear();
        for (const int lines : c.lines) Act().awards.push_back(WithLines(lines));
        preShow.GenerateAwardBuckets();
        std::vector<std::vector<int>> buckets;
        // Reduces each award to its number of paylines, which is enough to tell the awards of a
        // case apart and to see their order.
        for (const PreShow::Bucket& bucket : preShow.awardBuckets) {
            buckets.emplace_back();
            for (const Award& award : bucket) buckets.back().push_back(award.paylines.size());
        }
        EXPECT_EQ(buckets, c.buckets);
        // Buckets are counted from 1, and generating them starts the show at the first again.
        EXPECT_EQ(preShow.currentAwardBucket, 1);
    }
}

TEST_F(SideStatesTest, ThePreShowShowsEachBucketForItsDurationAndStartsTheRollUpAsItEnds) {
    PreShow& preShow = *game.MainStates.preShow;
    preShow.Duration = 1;
    game.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 3);
    // Three lines fill the first bucket exactly, so the award with one line goes into a second.
    Act().awards = {WithLines(3), WithLines(1)};
    game.CurrentMainState = game.MainStates.Find("preShow");
    Frame(10);
    EXPECT_EQ(preShow.awardBuckets.size(), 2);
    // Exactly one second after the entry the first bucket still shows; its time must be exceeded,
    // not merely reached.
    Frame(11);
    EXPECT_EQ(preShow.currentAwardBucket, 1);
    Frame(11.5);
    EXPECT_EQ(preShow.currentAwardBucket, 2);
    // The second bucket's time runs from the frame that switched, 11.5, and not from 11, when the
    // first was due to end. So 12.4 is 0.9 seconds in and 12.6 is 1.1, past the duration.
    EXPECT_EQ(preShow.StartTime, 11.5);
    Frame(12.4);
    EXPECT_EQ(Current(), "preShow");
    EXPECT_THAT(testHost.printed, testing::Not(testing::Contains("GoToWinCycle")));
    Frame(12.6);
    EXPECT_EQ(Current(), "winCycle");
    // The roll-up starts as the pre-show is left, which this further frame brings about.
    Frame(12.7);
    EXPECT_THAT(testHost.printed, testing::Contains("GoToWinCycle"));

    // A spin press ends it at once.
    testHost.printed.clear();
    // Entered anew, the first bucket has shown for just 0.1 seconds when spin is pressed, so
    // neither its time nor the second bucket is waited for. The printed lines were cleared, as the
    // first run's would satisfy the check.
    game.CurrentMainState = game.MainStates.Find("preShow");
    Frame(20);
    platform.spinPressed = true;
    Frame(20.1);
    EXPECT_EQ(Current(), "winCycle");
    Frame(20.2);
    EXPECT_THAT(testHost.printed, testing::Contains("GoToWinCycle"));
}

// Under a win sound the underscore is ducked to the stage's level (the bonus key where the main one is absent, the stacked
// keys under a stacked sound) and given back whole as the pre-show ends, its win sound spent.
TEST_F(SideStatesTest, ThePreShowDucksTheUnderscoreUnderItsWinSoundAndGivesItBack) {
    // Stops the test here if there is no parser, since the next line dereferences it.
    ASSERT_TRUE(main.parseAwards);
    ParseAwards& parser = *main.parseAwards;
    // Gives the game an underscore that counts as playing, so that there is a volume to duck.
    main.UnderscoreVoice = host::Voice{1};
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_PRESHOW", 0.3);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_PRESHOW_STACK", 0.2);
    game.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 3);
    game.MainStates.preShow->Duration = 1;
    Act().awards = {WithLines(1)};
    // Just two keys are set. Without a stacked sound the main key is missing, and the bonus key's
    // 0.3 applies; with one the main stacked key gives 0.2.
    for (const auto& [stack, ducked] : {std::pair{false, 0.3}, {true, 0.2}}) {
        // Set again in each pass, because the end of the pre-show empties it and there would be
        // nothing to duck for.
        parser.winSound = "Win";
        parser.stackSound = stack;
        game.CurrentMainState = game.MainStates.Find("preShow");
        Frame(10);
        EXPECT_DOUBLE_EQ(game.UnderscoreMusic->CurrentVolume["Main"], ducked) << stack;
        EXPECT_THAT(testHost.printed, testing::Contains(fmt::format("enter preshow: {}", ducked)));
        // At 12 the single bucket is past its one second and the state changes; the frame at 12.1
        // then leaves it, which restores the volume.
        Frame(12);
        Frame(12.1);
        EXPECT_DOUBLE_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 1) << stack;
        EXPECT_TRUE(parser.winSound.empty());
    }
}

TEST_F(SideStatesTest, ThePreShowDrawsTheActiveLinesOfTheBucketOnRealMoneyBuildsOnly) {
    PreShow& preShow = *game.MainStates.preShow;
    Award odd = WithLines(0);
    odd.paylines = {0, 3, 4};
    const PreShow::Bucket bucket = {WithLines(2), odd};
    // Without a real-money build nothing is drawn, though the bucket is the same.
    for (const bool raz : {false, true}) {
        testHost.raz = raz;
        testHost.log.clear();
        preShow.DrawPaylines(bucket);
        const std::vector<std::string> drawn{"Main.DrawPayline 1", "Main.DrawPayline 2", "Main.DrawPayline 3"};
        EXPECT_EQ(testHost.log.Starting("Main.DrawPayline"), raz ? drawn : std::vector<std::string>());
    }
}

// The pre-show's lines show over the win boxes; the return's win cycle puts them back on their own layer, unless nothing pays
// by line.
TEST_F(SideStatesTest, ThePaylinesDrawOverTheWinBoxesInThePreShowAndOnTheirLayerOnceTheWinsCycle) {
    const std::string winBox = Cat("Main.SetPaylineDepth ", game.Layer("WinBox"));
    const std::string payline = Cat("Main.SetPaylineDepth ", game.Layer("Payline"));
    // If both layers had the same depth, the checks below could not tell which one was set.
    ASSERT_NE(winBox, payline);
    game.LYT.Set("PRESENTATION.PRESHOW.MAX_PAYLINES_PER_BUCKET", 3);
    Act().awards = {WithLines(1)};
    game.CurrentMainState = game.MainStates.Find("preShow");
    Frame(1);
    EXPECT_EQ(testHost.log.Starting("Main.SetPaylineDepth"), std::vector{winBox});
    // An empty flag text means wins by line, so the depth is set back; with "Ways" no payline
    // depth may be set at all.
    for (const auto& [flags, depths] : {std::pair{"", std::vector{payline}}, {"Ways", std::vector<std::string>()}}) {
        testHost.mathFlags["Main"] = flags;
        testHost.log.clear();
        // Passing through idle makes the second pass enter the win cycle again instead of staying
        // in it.
        game.CurrentMainState = game.MainStates.Find("idle");
        Frame(2);
        game.CurrentMainState = game.MainStates.Find("returnFromBonusWinCycle");
        Frame(3);
        EXPECT_EQ(testHost.log.Starting("Main.SetPaylineDepth"), depths) << "maths flags \"" << flags << "\"";
    }
}

// Lines 1 and 2 have shaders and grow, with the particle at the leading end; line 3 has none and is drawn whole. The head
// reaches 1 + TAIL_OVERFLOW = 1.5 in ANIMATE_LENGTH = 3 seconds and stays there.
TEST_F(SideStatesTest, ThePreShowGrowsTheShadedLinesFromEitherEndWithAParticleAtTheHead) {
    PreShow& preShow = *game.MainStates.preShow;
    testHost.raz = true;
    testHost.main.shaders = {"PAYLINESHADER"};
    testHost.slot.movies = {"PAYLINE_PARTICLE"};
    for (const std::string_view key : {"PAYLINE_OBJ1", "PAYLINE_OBJ2"}) testHost.main.RenderAttrs(key, "PAYLINESHADER");
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_LENGTH", 0.5);
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_OVERFLOW", 0.5);
    game.LYT.Set("PRESENTATION.PRESHOW.ANIMATE_LENGTH", 3);
    game.LYT.Set("PRESENTATION.PRESHOW.PARTICLE_OFFSET.X", -5);
    game.LYT.Set("PRESENTATION.PRESHOW.PARTICLE_OFFSET.Y", 7);
    // The start is set by hand and DrawPaylines called directly, so the state is never entered and
    // the time alone decides the picture.
    preShow.StartTime = 10;
    struct Case {
        double now;
        bool alternate;
        std::vector<std::string> drawn;
        // The particle of the last shaded line.
        host::Point particle;
    };
    // At 11 one of three seconds has passed: the head is at 1.5 / 3 = 0.5 and the tail 0.5 behind
    // it, at 0. At 20 the head rests at 1.5 and the tail at 1. A line from the other end has 1 -
    // tail and 1 - head instead, with 0 as its third value: "1 0.5 0" at 11 and "0 -0.5 0" at 20.
    // The particle's y follows the leading end, 500 for 0.5 and -500 for -0.5, before the offset
    // of -5, 7 is added.
    const Case cases[] = {
        {11,
         true,
         {"Main.PAYLINE_OBJ1 shadelen 0.5 0 1 false", "Main.DrawPaylineWithProps 1 PAYLINE_OBJ1",
          "Main.PAYLINE_OBJ2 shadelen 1 0.5 0 false", "Main.DrawPaylineWithProps 2 PAYLINE_OBJ2", "Main.DrawPayline 3"},
         {100 - 5, 500 + 7}},
        {11,
         false,
         {"Main.PAYLINE_OBJ1 shadelen 0.5 0 1 false", "Main.DrawPaylineWithProps 1 PAYLINE_OBJ1",
          "Main.PAYLINE_OBJ2 shadelen 0.5 0 1 false", "Main.DrawPaylineWithProps 2 PAYLINE_OBJ2", "Main.DrawPayline 3"},
         {100 - 5, 500 + 7}},
        {20,
         true,
         {"Main.PAYLINE_OBJ1 shadelen 1.5 1 1 false", "Main.DrawPaylineWithProps 1 PAYLINE_OBJ1",
          "Main.PAYLINE_OBJ2 shadelen 0 -0.5 0 false", "Main.DrawPaylineWithProps 2 PAYLINE_OBJ2", "Main.DrawPayline 3"},
         {100 - 5, -500 + 7}},
    };
    for (const Case& c : cases) {
        testHost.now = c.now;
        game.LYT.Set("PRESENTATION.PRESHOW.ENABLE_MOD_RTL", c.alternate);
        testHost.log.clear();
        preShow.DrawPaylines({WithLines(3)});
        // Keeps the host's lines in their order, so a line's shader values must be set before that
        // line is drawn.
        std::vector<std::string> drawn;
        for (const std::string& line : testHost.log.lines)
            if (line.starts_with("Main.")) drawn.push_back(line);
        EXPECT_EQ(drawn, c.drawn) << c.now << (c.alternate ? " alternating" : "");
        EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie PAYLINE_PARTICLE").size(), 2);
        const host::MovieDraw& particle = testHost.slot.movieDrawn.at("PAYLINE_PARTICLE");
        EXPECT_EQ((host::Point{particle.x, particle.y}), c.particle);
        EXPECT_EQ(particle.layer, 10);
        EXPECT_EQ(particle.scaleX, 2);
    }
}

// Without the host's render attribute a line is drawn whole, and a host that knows no head point shows no particle.
TEST_F(SideStatesTest, ThePreShowDrawsNoParticleWhereTheHostHasNoHeadPoint) {
    PreShow& preShow = *game.MainStates.preShow;
    testHost.raz = true;
    testHost.main.shaders = {"PAYLINESHADER"};
    testHost.slot.movies = {"PAYLINE_PARTICLE"};
    testHost.main.RenderAttrs("PAYLINE_OBJ1", "PAYLINESHADER");
    for (const std::string_view key : {"TAIL_LENGTH", "TAIL_OVERFLOW", "ANIMATE_LENGTH"})
        game.LYT.Set(Cat("PRESENTATION.PRESHOW.", key), 1);
    // A NaN coordinate is how the host says that it knows no head point. Passing it on would draw
    // the movie at no valid place.
    game.Stage->GetPaylineHead = [](GameStage&, int, double) { return host::Point{std::nan(""), 0}; };
    testHost.log.clear();
    preShow.DrawPaylines({WithLines(2)});
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie"), testing::IsEmpty());
    EXPECT_EQ(testHost.log.Starting("Main.Draw"),
              (std::vector<std::string>{"Main.DrawPaylineWithProps 1 PAYLINE_OBJ1", "Main.DrawPayline 2"}));
}

// The line select draws a shaded line still, as the pre-show's lines from the right begin; a replaced member decides.
TEST_F(SideStatesTest, PaylineSelectDrawsTheShadedLinesStill) {
    PaylineSelect& select = *game.MainStates.paylineSelect;
    testHost.main.shaders = {"PAYLINESHADER"};
    testHost.main.RenderAttrs("PAYLINE_OBJ2", "PAYLINESHADER");
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_LENGTH", 0.25);
    game.LYT.Set("PRESENTATION.PRESHOW.TAIL_OVERFLOW", 0.5);
    select.shouldDraw = true;
    const int active = game.Stage->GetActivePaylines();
    ASSERT_GE(active, 3);
    game.CurrentMainState = game.MainStates.Find("paylineSelect");
    Frame(10);
    testHost.log.clear();
    // Entering the state decides shouldDraw anew, and it comes out false here because this is no
    // real-money build. It is therefore set after the entering frame.
    select.shouldDraw = true;
    Frame(10.1);
    const std::vector<std::string> lines = testHost.log.Starting("Main.");
    // The head stands at 1 + 0.5 = 1.5 and the tail 0.25 behind it, at 1.25; the 0 marks a line
    // from the right.
    EXPECT_THAT(lines, testing::Contains("Main.PAYLINE_OBJ2 shadelen 1.5 1.25 0 false"));
    EXPECT_THAT(lines, testing::Contains("Main.DrawPaylineWithProps 2 PAYLINE_OBJ2"));
    EXPECT_THAT(lines, testing::Not(testing::Contains("Main.DrawPayline 2")));
    EXPECT_THAT(lines, testing::Contains("Main.DrawPayline 1"));
    EXPECT_THAT(lines, testing::Contains(Cat("Main.DrawPayline ", active)));
}

TEST_F(SideStatesTest, TheBonusWinGoesOnTheBonusAwardsOfTheTriggeringAct) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    // Symbol 1 is the bonus symbol of the test host.
    List<Award> awards = {WithLines(0, 1, 0), WithLines(2, 3, 40), WithLines(0, 1, 500)};
    // The amount does not fit a 64-bit integer, so it also shows that the win passes through
    // without being cut. The first award, a bonus award without pay, receives it. The third
    // already pays 500, so a further award of type 1 is put in after it.
    state.UpdateAwardList(awards, Money::Parse("98765432109876543210"));
    // The checks below read a fourth award, so a wrong size has to stop the test here.
    ASSERT_EQ(awards.size(), 4);
    EXPECT_EQ(awards[1].win, Money::Parse("98765432109876543210"));
    EXPECT_TRUE(awards[1].bonusexplicit);
    EXPECT_EQ(awards[2].win, 40);
    EXPECT_FALSE(awards[2].bonusexplicit);
    EXPECT_EQ(awards[3].win, 500) << "a paying bonus award keeps its pay";
    EXPECT_EQ(awards[4].win, Money::Parse("98765432109876543210"));
    EXPECT_TRUE(awards[4].bonusexplicit);
    EXPECT_EQ(awards[4].type, 1);
}

// Left for the pay table and entered again, the return writes the bonus win on the awards once, as it leaves for good.
TEST_F(SideStatesTest, AVisitToThePayTablePutsTheBonusWinOnTheAwardsOnce) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    // This is the amount that the return writes on the awards when it ends.
    state.freeGamesWin = 1234;
    Act().awards = {WithLines(0, 1, 0), WithLines(3, 1, 500)};
    game.CurrentMainState = game.MainStates.Find("returnFromBonus");
    Frame(1);
    game.CurrentMainState = game.MainStates.Find("paytable");
    // This frame does leave the return, but towards the pay table, which will come back to it, so
    // the awards must stay as they were.
    Frame(2);
    EXPECT_EQ(Act().awards[1].win, 0) << "not yet: the return is still to come back";
    platform.clicked = &game.Platform->Settings->returnToGameButton;
    Frame(3);
    EXPECT_EQ(Current(), "returnFromBonus");
    Frame(4);
    Frame(5);
    EXPECT_EQ(Current(), "returnFromBonusWinCycle");
    // The two awards have become three: the unpaid one was filled and the paying one got a
    // companion. A second write would find paying bonus awards and add more.
    ASSERT_EQ(Act().awards.size(), 3);
    EXPECT_EQ(Act().awards[1].win, 1234);
    EXPECT_EQ(Act().awards[2].win, 500);
    EXPECT_EQ(Act().awards[3].win, 1234);
}

// A spin pressed through the return starts the next round, whose answer may already be the current act: its awards are
// not the trigger's.
TEST_F(SideStatesTest, AReturnLeftForANewSpinLeavesTheActAlone) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.freeGamesWin = 1234;
    // With either successor a new round is under way, so the act may belong to that round.
    // OnStateEnd is called directly, with the successor it is to judge by.
    for (const char* next : {"wait", "spin"}) {
        Act().awards = {WithLines(0, 1, 0)};
        state.OnStateEnd(game.MainStates.Find(next).get());
        ASSERT_EQ(Act().awards.size(), 1) << next;
        EXPECT_EQ(Act().awards[1].win, 0) << next;
        EXPECT_FALSE(Act().awards[1].bonusexplicit) << next;
    }
}

TEST_F(SideStatesTest, ReturnFromBonusWaitsForTheTransitionThenHandsOn) {
    ReturnFromBonus& state = *game.MainStates.returnFromBonus;
    state.freeGamesWin = 1234;
    // The key that led to the bonus is cleared as the return is entered, even while the transition
    // holds it, so the act does not lead there a second time.
    Act().nextStageKey = "Bonus";
    Act().awards = {WithLines(0, 1, 0)};
    platform.enabled = false;
    game.TransitionPlaying = true;
    game.CurrentMainState = game.MainStates.Find("returnFromBonus");
    Frame(1);
    EXPECT_EQ(Current(), "returnFromBonus");
    EXPECT_EQ(Act().nextStageKey, std::nullopt);
    EXPECT_FALSE(platform.enabled);
    // With the transition over, the next frame hands on. The win is still 0 at that point and is
    // written in the frame after, as the state ends.
    game.TransitionPlaying = false;
    Frame(2);
    EXPECT_EQ(Current(), "returnFromBonusWinCycle");
    EXPECT_TRUE(platform.enabled) << "no roll-up is left after the bonus";
    EXPECT_EQ(Act().awards[1].win, 0);
    Frame(2.1);
    EXPECT_EQ(Act().awards[1].win, 1234) << "written as the state ends";

    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    // A true answer from this member sends the return to the main win cycle instead of its own. No
    // transition is playing, so entering and handing on take a single frame.
    state.GoToWinCycle = [](ReturnFromBonus&) { return true; };
    platform.enabled = false;
    game.CurrentMainState = game.MainStates.Find("returnFromBonus");
    Frame(3);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_FALSE(platform.enabled) << "the roll-up of the bonus win is still to come";
    // These values prepare the main win cycle: it is told that it follows a bonus, starts with
    // award 1 as the highest and takes the awards as already shown.
    EXPECT_TRUE(main.returnFromBonus);
    EXPECT_EQ(main.highestWin, 1);
    EXPECT_TRUE(main.allAwardsShown);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Runs the real win cycle that follows a bonus, with the roll-up tiers, sounds and meters it
// needs.
struct ReturnWinCycleTest : SideStatesTest {
    StageUtility& bonus = *game.BonusUtility;
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;

    ReturnWinCycleTest() {
        GiveRollupTiers(game);
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        // The roll-up takes its sounds from the host, so each needs an entry and a length, here
        // three seconds.
        for (const char* sound : {"Rollup1", "Rollup2", "Rollup4"}) {
            testHost.main.sounds.insert(sound);
            testHost.main.soundDurations[sound] = 3;
        }
        // Amounts are in hundredths: 5000 is shown as 50.00, and credited to 100000 it gives
        // 105000.
        bonus.winMeter = 5000;
        main.credits = 100000;
        Act().awards.clear();
    }
    void Enter(double now) {
        game.CurrentMainState = game.MainStates.Find("returnFromBonusWinCycle");
        Frame(now);
    }
    std::string Right() { return main.messages.right.text; }
};

// The credit belongs to the first entry. Coming back from the pay table restarts the award cycle
// but must not add the 5000 again.
TEST_F(ReturnWinCycleTest, AfterTheBonusThePostRollUpCreditsTheBonusWinOnceOnly) {
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    Enter(1);
    EXPECT_EQ(main.credits, 105000);
    EXPECT_TRUE(main.returnFromBonus);
    EXPECT_TRUE(game.RollupPlayer->IsRollingUp());
    // Back from the pay table: the award cycle starts again, the credits stay.
    main.CurrentAward = 3;
    // The current award was moved to 3 beforehand, so that its return to 1 proves the restart.
    game.CurrentMainState = game.MainStates.Find("paytable");
    Frame(2);
    platform.clicked = &game.Platform->Settings->returnToGameButton;
    Frame(3);
    Frame(4);
    EXPECT_EQ(Current(), "returnFromBonusWinCycle");
    EXPECT_EQ(main.credits, 105000);
    EXPECT_EQ(main.CurrentAward, 1);
    // Leaves while the roll-up may still be running, to see that the end of the state stops it and
    // clears the mark of the bonus.
    game.CurrentMainState = game.MainStates.Find("idle");
    Frame(5);
    EXPECT_FALSE(main.returnFromBonus) << "cleared as it ends";
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << "a roll-up still running is slammed";
}

TEST_F(ReturnWinCycleTest, WithoutAPostRollUpNothingIsCreditedAndTheMessageSwapsEveryThreeSeconds) {
    // The message changes once more than three seconds have passed since the last change: not at
    // 13, but at 13.01, then at 16.02 and 19.03. The total takes turns with "Game Over".
    Enter(10);
    EXPECT_EQ(main.credits, 100000);
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    Frame(13);
    EXPECT_EQ(Right(), "");
    Frame(13.01);
    EXPECT_EQ(Right(), "Game Over");
    Frame(16.02);
    EXPECT_EQ(Right(), "GAME PAYS 50.00");
    Frame(19.03);
    EXPECT_EQ(Right(), "Game Over");
    // With a bonus win of 0 the total never shows.
    bonus.winMeter = 0;
    Frame(22.04);
    EXPECT_EQ(Right(), "Game Over");
}

TEST_F(ReturnWinCycleTest, BonusSymbolsShowTheBonusMovieElseTheirMovieWithoutText) {
    // Symbol 1 of the test host, "B1", is the bonus symbol; reel 1 shows it at the top.
    main.VisibleSymbols[1][1] = 1;
    ReturnFromBonus& returnFromBonus = *game.MainStates.returnFromBonus;
    returnFromBonus.BonusMovie = "BonusWin";
    // Movies are looked up on this stage, so it has to be set before the first question.
    game.SymbolDrawObject = game.MainStage;
    // With neither movie known there is no answer. The movies are then added one at a time, the
    // weaker choice first, so the last step shows that the bonus movie takes precedence.
    EXPECT_EQ(state.GetMovieForPosition(1, 1), std::nullopt);
    testHost.main.movies.insert("B1NoText");
    EXPECT_EQ(state.GetMovieForPosition(1, 1), "B1NoText");
    testHost.main.movies.insert("BonusWin");
    EXPECT_EQ(state.GetMovieForPosition(1, 1), "BonusWin");
    EXPECT_EQ(state.GetMovieForPosition(1, 2), game.MainStates.winCycle->GetMovieForPosition(1, 2))
        << "any other cell as the main win cycle";
}

}  // namespace
}  // namespace rw::test
