// The older development platform: the loader's folder, publisher folder and dialogs; the root's override lists and money;
// the developer keys in their order, the slams and the help menu; the bet keys; and the exits of the spin, the win cycles
// and the return's win cycle.
#include <gmock/gmock.h>

#include "archive/Platform/Prototype/OlderPrototype.h"
#include "common/Game.h"
#include "common/Library/Bignum.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "host/Basic.h"
#include "tests/archive/Road.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class TestDeveloper final : public host::BasicDeveloper {
public:
    explicit TestDeveloper(Log& log) : log_(log) {}
    void ToggleConsole() override { log_.Add("ToggleConsole"); }
    bool HasReplayManager() const override { return true; }
    void EndReplayMode() override { log_.Add("EndReplayMode"); }

private:
    Log& log_;
};

// A dialog that notes its opening and closing.
struct NotedDialog {
    static Ref<Dialog> Make(Game& game, std::string name) {
        const Ref<Dialog> dialog = game.Make<Dialog>();
        dialog->OnOpen = [](Dialog& self) { self.game.Print("open"); };
        // A dialog closes while it is still the one open.
        dialog->OnClose = [](Dialog& self) {
            self.game.Print("{}", self.game.Platform->UI->ActiveDialog.get() == &self ? "close" : "closed already");
        };
        game.Platform->Dialogs[std::move(name)] = dialog;
        return dialog;
    }
};

TEST(ArchivedPlatformLoader, TheFolderIsAlwaysTheHostsAndOnMobileOnlyQepAndDurnaShareVrxs) {
    ArchiveGame bare;
    Game& game = bare.Boot();
    Platform& platform = *game.Platform;
    EXPECT_EQ(game.PLATFORM, "PROTOTYPE");
    EXPECT_EQ(platform.folder, "BARE") << "the host's subfolder, though the platform is the prototype";
    EXPECT_TRUE(platform.Overloads.empty());
    struct Case {
        std::string_view folder, publisher, expected;
    };
    for (const Case& c : {Case{"MOBILE", "QEP", "VRX"}, Case{"MOBILE", "DURNA", "VRX"}, Case{"MOBILE", "NWQ", "NWQ"},
                          Case{"MOBILE", "RAZ", "RAZ"}, Case{"CANVAS", "DURNA", "DURNA"}, Case{"PROTOTYPE", "QEP", "QEP"}}) {
        platform.folder = c.folder;
        game.PUBLISHER = c.publisher;
        EXPECT_EQ(platform.PublisherFolder(), c.expected) << c.folder << " " << c.publisher;
    }

    bare.testHost.printed.clear();
    platform.CloseDialog();
    const Ref<Dialog> maxBet = NotedDialog::Make(game, "MaxBet");
    platform.OpenDialog("MaxBet");
    platform.OpenDialog("MaxBet");
    EXPECT_EQ(platform.UI->ActiveDialog, maxBet);
    platform.OpenDialog("NoSuchDialog");
    EXPECT_FALSE(platform.UI->ActiveDialog);
    EXPECT_THAT(bare.testHost.printed, ElementsAre("open", "close", "open", "close"));
}

struct OlderPrototype : testing::Test, ArchiveRoad {
    TestDeveloper developer{testHost.log};
    StageUtility& main = *game.MainUtility;
    PlatformInput& input = *game.Platform->Input;

    OlderPrototype() : ArchiveRoad({}, true) {
        testHost.host.developer = &developer;
        game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 1);
        game.LYT.Set("PRESENTATION.COIN_OUT_TIMER", 1);
        KeepReleasesThroughTheFrame(game, testHost);
    }
    // One frame of the platform's input with these keys pressed and held.
    void Keys(std::set<int> pressed, std::set<int> held = {}) {
        testHost.keysPressed = std::move(pressed);
        testHost.keysHeld = std::move(held);
        input.Update();
    }
    bool HelpMenu() { return game.Utility().flags.helpMenu; }
    WinCycle& winCycle() { return *game.MainStates.winCycle; }
    std::string Exit(State& state, std::string_view name) { return state.DeriveNextState(name)->Name; }
};

TEST_F(OlderPrototype, TheRootListsTheOlderOverridesAndKeepsMoneyExactInPlainNumbers) {
    const Platform& platform = *game.Platform;
    EXPECT_EQ(platform.folder, "PROTOTYPE");
    EXPECT_THAT(platform.Overloads.at("Main"),
                ElementsAre("Library/Bet", "MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainLowCredits",
                            "MainStates/MainAnimate", "MainStates/MainWinCycle", "MainStates/MainReturnFromBonus",
                            "MainStates/MainReturnFromBonusWinCycle", "Transition/Condition"));
    EXPECT_THAT(platform.Overloads.at("Bonus"),
                ElementsAre("BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"));
    EXPECT_TRUE(game.bignum->plainNumbers);
    // A plain number would lose the last cent of a large amount.
    EXPECT_EQ(game.bignum->number("90071992547409.93") + game.bignum->number("0.01"), game.bignum->number("90071992547409.94"));
    EXPECT_EQ(game.bignum->tostring(Money(1234567), 0), "1234567");
    EXPECT_FALSE(game.ON_CREDITS_SYNC) << "the host's word on the credits is the mobile platform's";
}

TEST_F(OlderPrototype, APublishersRootLoadsLastAndAppendsToTheLists) {
    ArchiveGame zol;
    zol.testHost.publisher = "ZOL";
    Game& game = zol.Boot({}, true, true);
    const List<std::string>& mainList = game.Platform->Overloads.at("Main");
    EXPECT_EQ(mainList[9], "Transition/Condition");
    EXPECT_EQ(mainList[10], "Publisher/ZOL/MainStates/MainWinCycle");
    EXPECT_THAT(game.Platform->Overloads.at("Bonus"), Contains("Publisher/ZOL/BonusUtility/BonusParseAwards"));
}

// Each row of the developer keys acts alone, the first of the frame in the platform's order.
TEST_F(OlderPrototype, TheFirstDeveloperKeyOfTheFrameActsAndTheCoinKeysWorkInBothStages) {
    Keys({KEY_C, KEY_R});
    EXPECT_THAT(testHost.log.lines, Contains("ToggleConsole"));
    EXPECT_FALSE(main.coinIsIn) << "only the console toggles";

    Keys({KEY_R});
    EXPECT_EQ(main.credits, 10000) << "coin in";
    EXPECT_THAT(testHost.log.lines, Contains("EndReplayMode"));

    game.Stage = game.BonusStage;
    Keys({KEY_R}, {KEY_LCONTROL});
    EXPECT_FALSE(main.coinIsIn) << "Ctrl with R is coin out in the bonus too";
    EXPECT_TRUE(main.coinJustRemoved);

    // S does nothing in the bonus, and lets the later rows be tested.
    testHost.printed.clear();
    game.Event->Register("SkipThisSpin", [](Game& game, const EventArgs&) { game.Print("skip"); });
    Keys({KEY_S, KEY_TAB});
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
    EXPECT_THAT(testHost.printed, Contains("skip"));
    game.Stage = game.MainStage;
    Keys({KEY_S});
    EXPECT_TRUE(game.PENDING_PAYTABLE_STATE_REQUEST);
}

// With a coin in already, R does nothing and replay mode goes on; Ctrl with R still takes the coins out.
TEST_F(OlderPrototype, WithACoinInRLeavesTheReplayAlone) {
    main.coinIn = true;
    for (const bool ctrl : {false, true}) {
        testHost.log.clear();
        Keys({KEY_R}, ctrl ? std::set<int>{KEY_LCONTROL} : std::set<int>{});
        EXPECT_EQ(Logged("EndReplayMode").size(), ctrl ? 1u : 0u) << ctrl;
        EXPECT_EQ(main.coinJustRemoved, ctrl);
    }
}

// The R key is coin in here: it asks the finish of an act for no replay, which the host's replay menu asks for.
TEST_F(OlderPrototype, RIsCoinInAndNoReplayWhileTheReplayButtonStillReplays) {
    Result({ActOf(0)});
    Keys({KEY_R});
    testHost.keysPressed = {KEY_R};
    EXPECT_EQ((*main.finishAct)(false), "invalid");
    EXPECT_THAT(Logged("DoGame"), IsEmpty());
    game.PRESSED_BUTTON = "REPLAY";
    EXPECT_EQ((*main.finishAct)(false), "spin") << "the replay";
}

TEST_F(OlderPrototype, TheBonusSkipEndsTheFreeSpinsThroughTheHostsTransition) {
    game.Stage = game.BonusStage;
    testHost.totalSpins = 12;
    Keys({KEY_0});
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 12);
    EXPECT_THAT(Logged("SetSpinsPlayed"), ElementsAre("SetSpinsPlayed Bonus 12"));
    EXPECT_THAT(Logged("ForceTransition"), ElementsAre(Cat("ForceTransition ", game.TransitionLookup("Bonus", "Main"))));
    EXPECT_THAT(Logged("Bonus.StopSound"), Contains("Bonus.StopSound Underscore"));
    EXPECT_THAT(Logged("Bonus.PlaySound"), Contains(testing::StartsWith("Bonus.PlaySound UnderscoreTerm")));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);

    // The intro still plays after its swap into the bonus: the way back would take its place, and the intro would never end.
    game.BonusUtility->totalFreeSpinsMeter = 0;
    game.TransitionPlaying = true;
    testHost.log.clear();
    Keys({KEY_0});
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 0);
    EXPECT_THAT(Logged("SetSpinsPlayed"), IsEmpty());
    EXPECT_THAT(Logged("ForceTransition"), IsEmpty());
    EXPECT_THAT(Logged("Bonus.StopSound"), IsEmpty());
    game.TransitionPlaying = false;

    game.Stage = game.MainStage;
    testHost.log.clear();
    Keys({KEY_0});
    EXPECT_THAT(Logged("ForceTransition"), IsEmpty()) << "0 is a bet key in the main stage";
}

// The idle flag is absent at start: only a flag that is false restarts the movie, so the first press of A plays it from
// where it stands.
TEST_F(OlderPrototype, TheIdleKeyRewindsTheMovieOnlyWhenItsFlagIsFalse) {
    const Maybe<bool>& playing = game.Platform->UI->Ext<PrototypeUI>().playIdleAnimation;
    EXPECT_FALSE(playing.has_value());
    const struct { bool rewound, after; } presses[] = {{false, true}, {false, false}, {true, true}};
    for (const auto& press : presses) {
        testHost.log.clear();
        Keys({KEY_A});
        EXPECT_EQ(!Logged("Main.RewindMovie IdleFeature").empty(), press.rewound) << press.after;
        EXPECT_EQ(playing, press.after);
    }
}

TEST_F(OlderPrototype, HelpMenuOpensWithF1AndClosesOnASpinOrTheGaffeMenu) {
    Keys({KEY_F1});
    EXPECT_TRUE(HelpMenu());
    Keys({KEY_F1, KEY_SPACE});
    EXPECT_FALSE(HelpMenu()) << "toggled, then closed by the press";
    Keys({KEY_F1});
    EXPECT_TRUE(HelpMenu());
    Keys({KEY_SPACE});
    EXPECT_FALSE(HelpMenu());
    main.flags.gaffes = true;
    Keys({KEY_F1});
    EXPECT_FALSE(HelpMenu()) << "the gaffe menu keeps it closed";
}

// A click slams the roll-up anywhere but on the spin button, whose press is the state's; in a tumbling game it slams the
// explosion too, and the space bar is no press during the tumbler's delay after a slam.
TEST_F(OlderPrototype, AClickSlamsTheRollUpAndATumblesPressWaitsForThePostSlamDelay) {
    testHost.scene["SPIN_BUTTON/WIDTH"] = testHost.scene["SPIN_BUTTON/HEIGHT"] = "100";
    game.Load("Platform/Prototype/Settings");
    game.Platform->Settings->Ext<PrototypeSettings>().spinButton = {.x = 0, .y = 0, .width = 100, .height = 100};
    game.RollupPlayer->Start(Money(5000), Money(100));
    ASSERT_TRUE(game.RollupPlayer->IsRollingUp());
    testHost.mouse = {50, 50};
    testHost.buttonsReleased = {MOUSE_LEFT};
    input.Update();
    EXPECT_TRUE(game.RollupPlayer->IsRollingUp()) << "a click on the spin button is a press";

    main.tumbling = true;
    testHost.mouse = {500, 500};
    testHost.buttonsReleased = {MOUSE_LEFT};
    input.Update();
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    EXPECT_TRUE(input.Ext<PrototypeInput>().SlamToExplode);

    game.MainStates.spin->SlamTime = testHost.now = 10;
    game.LYT.Set("TUMBLER.POST_SLAM_DELAY", 0.5);
    testHost.now = 10.4;
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_FALSE(input.SpinPressed());
    EXPECT_NE(game.Ext<Prototype>().SpinActivityTimer, 10.4);
    testHost.now = 10.5;
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_TRUE(input.SpinPressed());
    EXPECT_EQ(game.Ext<Prototype>().SpinActivityTimer, 10.5);
}

TEST_F(OlderPrototype, BetKeysTakeTheFirstDigitAndNoneWhileTheInputIsOff) {
    testHost.keysPressed = {KEY_2, KEY_4};
    EXPECT_TRUE(game.Bet->CheckLineChange());
    EXPECT_EQ(testHost.betLevel, 2);
    testHost.keysPressed = {KEY_4};
    testHost.keysHeld = {KEY_LSHIFT};
    EXPECT_TRUE(game.Bet->CheckLineChange()) << "no key toggles the money format here";
    EXPECT_EQ(testHost.betLevel, 4);
    testHost.keysPressed = {KEY_0};
    EXPECT_TRUE(game.Bet->CheckLevelChange());
    EXPECT_THAT(Logged("SetBetMultiplier"), ElementsAre("SetBetMultiplier 5"));
    input.Enable(false);
    testHost.keysPressed = {KEY_3, KEY_7};
    EXPECT_FALSE(game.Bet->CheckLineChange());
    EXPECT_FALSE(game.Bet->CheckLevelChange());
}

TEST_F(OlderPrototype, AReleaseAnywhereOrASpinPressSlamsTheReels) {
    Spin& spin = *game.MainStates.spin;
    testHost.now = 3;
    testHost.buttonsReleased = {MOUSE_LEFT};
    Exit(spin, "spin");
    EXPECT_THAT(Reels().calls, ElementsAre("Slam"));
    EXPECT_EQ(spin.SlamTime, 3);
    testHost.buttonsReleased.clear();
    testHost.keysPressed = {KEY_SPACE};
    Exit(spin, "spin");
    Exit(spin, "spin");
    EXPECT_THAT(Reels().calls, ElementsAre("Slam", "Slam")) << "nothing without a press";
}

// The press spins again from the win cycle only with more than the bet left, in the bonus as in the main stage.
TEST_F(OlderPrototype, TheWinCyclesPressNeedsMoreThanTheBetInBothStagesAndAutoplaySpendsASpin) {
    Result({ActOf(0)});
    main.CurrentAct = 1;
    for (const Money& credits : {testHost.bet - 1, testHost.bet}) {
        main.credits = credits;
        testHost.keysPressed = {KEY_SPACE};
        EXPECT_EQ(Exit(winCycle(), "winCycle"), "winCycle") << credits.ToText();
    }
    EXPECT_THAT(Logged("DoGame"), IsEmpty()) << "exactly the bet is not enough";

    main.credits = testHost.bet + 1;
    Answer({ActOf(0)});
    testHost.keysPressed = {KEY_SPACE};
    Exit(winCycle(), "winCycle");
    EXPECT_THAT(Logged("DoGame"), ElementsAre("DoGame Main"));

    game.Autoplay->SpinsRemaining = 3;
    main.credits = 0;
    Result({ActOf(0)});
    Answer({ActOf(0)});
    Exit(winCycle(), "invalid");
    EXPECT_THAT(Logged("DoGame"), testing::SizeIs(2)) << "autoplay needs no press";

    game.Autoplay->SpinsRemaining = 0;
    game.Stage = game.BonusStage;
    Result({ActOf(0)}, "Bonus");
    game.BonusUtility->CurrentAct = 1;
    Answer({ActOf(0)});
    main.credits = game.BonusStage->GetBet();
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(Exit(*game.BonusStates.winCycle, "winCycle"), "winCycle");
    EXPECT_THAT(Logged("DoGame"), testing::SizeIs(2)) << "the bonus's press is held to the main credits too";
    main.credits = game.BonusStage->GetBet() + 1;
    testHost.keysPressed = {KEY_SPACE};
    Exit(*game.BonusStates.winCycle, "winCycle");
    EXPECT_THAT(Logged("DoGame"), Contains("DoGame Bonus"));
}

TEST_F(OlderPrototype, ATumblingActThatLeadsNowhereExplodesOnThePressAndTheBetKeysChooseLines) {
    Result({ActOf(0)});
    main.CurrentAct = 1;
    main.credits = 100000;
    main.tumbling = true;
    game.MainStates.Add(Resting(game.Make<State>("paylineSelect")));
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(Exit(winCycle(), "winCycle"), "explode");
    EXPECT_THAT(Logged("DoGame"), IsEmpty());

    main.tumbling = false;
    testHost.now = 7;
    testHost.keysPressed = {KEY_3};
    EXPECT_EQ(Exit(winCycle(), "winCycle"), "paylineSelect");
    EXPECT_EQ(main.timer, 7);
    testHost.keysPressed = {KEY_8};
    EXPECT_EQ(Exit(winCycle(), "winCycle"), "winCycle");
    EXPECT_THAT(Logged("SetBetMultiplier"), ElementsAre("SetBetMultiplier 3"));
}

// A layer's idle exit, which sends the player to the low-credit pop-up.
Ref<State> ToLowCredits(Previous<&State::DeriveNextState> previous, State& self, std::string_view) {
    return previous(self, "lowCredits");
}

// The return's win cycle slams its roll-up at a press and takes the idle rules after it, from the idle state's own exit,
// which a layer may have replaced; a tumbling game keeps to the win cycle's own exit.
TEST_F(OlderPrototype, TheReturnsWinCycleSlamsItsRollUpAtAPressThenLeavesByTheIdleStatesExit) {
    State& state = *game.MainStates.returnFromBonusWinCycle;
    main.credits = 100000;
    game.RollupPlayer->Start(Money(5000), Money(100));
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit(state, "returnFromBonusWinCycle"), "returnFromBonusWinCycle");
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << "a pay-table request slams the roll-up too";
    game.PENDING_PAYTABLE_STATE_REQUEST = false;

    game.RollupPlayer->Start(Money(5000), Money(100));
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(Exit(state, "returnFromBonusWinCycle"), "returnFromBonusWinCycle");
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp()) << "the press slams the roll-up only";
    EXPECT_THAT(Logged("DoGame"), IsEmpty());

    Answer({ActOf(0)});
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(Exit(state, "returnFromBonusWinCycle"), "spin") << "the next press spins, as in idle";

    testHost.keysPressed.clear();
    game.MainStates.Find("idle")->DeriveNextState.Wrap(ToLowCredits);
    EXPECT_EQ(Exit(state, "returnFromBonusWinCycle"), "lowCredits");
    main.tumbling = true;
    EXPECT_EQ(Exit(state, "returnFromBonusWinCycle"), "returnFromBonusWinCycle");
}

// The platform's win cycles celebrate with its own movie, at the interface's place, in both stages.
TEST(OlderPrototypeCelebration, BothWinCyclesCelebrateWithThePlatformsMovieAtTheInterfacesPlace) {
    ArchiveGame archive;
    archive.testHost.scene["INTERFACE.CELEBRATION/X"] = "40";
    archive.testHost.scene["INTERFACE.CELEBRATION/Y"] = "60";
    // With a win movie for its first symbol the game keeps the full presentation, whose celebration is the platform's.
    archive.testHost.main.movies.insert(archive.testHost.symbolNames[1]);
    Game& game = archive.Boot({}, true, true);
    game.LYT.Set("LAYERS.Celebration", 12);
    archive.testHost.slot.movies.insert("Celebration");
    for (WinCycle* const state : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle}) {
        archive.testHost.slot.movieDrawn.clear();
        state->DoCelebration();
        ASSERT_TRUE(archive.testHost.slot.movieDrawn.contains("Celebration")) << state->Name;
        const host::MovieDraw& drawn = archive.testHost.slot.movieDrawn["Celebration"];
        EXPECT_EQ(std::tuple(drawn.x, drawn.y, drawn.layer), std::tuple(40.0, 60.0, 12));
    }
}

// The older win cycle finishes its act by itself, which counts the next act as it leaves for that act's spin: a pay table
// asked for meanwhile waits for the next act's cycle, so that no act of the spin goes unseen and unpaid.
TEST_F(OlderPrototype, APayTableAskedForAsTheCycleLeavesForTheNextActWaitsForThatActsCycle) {
    if (!game.MainStates.Find("paytable")) game.MainStates.Add(Resting(game.Make<State>("paytable")));
    for (const char* layer : {"SymbolAnimation", "SymbolAnimation_WinCycle", "SymbolStatic", "Bezel", "WinBox", "Celebration"})
        game.LYT.Set(Cat("LAYERS.", layer), 10);
    Result({ActOf(0), ActOf(0)});
    main.CurrentAct = 1;
    Enter("winCycle");
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(FramesWhile("winCycle"), "spin");
    EXPECT_EQ(main.CurrentAct, 2);
    EXPECT_TRUE(game.PENDING_PAYTABLE_STATE_REQUEST);
    EXPECT_EQ(Exit(winCycle(), "winCycle"), "paytable") << "the second act's cycle takes it";
}

// The interface's Init takes the reel area from the settings' member, which a game may replace.
TEST_F(OlderPrototype, TheInterfacesInitTakesTheReelAreaFromTheSettingsMember) {
    game.Platform->Settings->ConfigureReelArea = [](PlatformSettings& self) { self.reelArea = {.x = 1, .y = 2, .width = 3, .height = 4}; };
    game.Platform->UI->Init();
    EXPECT_EQ(game.Platform->Settings->reelArea.width, 3);
    EXPECT_EQ(game.Platform->Settings->reelArea.height, 4);
}

// The automated gaffe run's point stands in for the pointer, and no click of the player's would leave the pay table: a request
// for it waits, in idle and in the win cycle, until the run is over.
TEST_F(OlderPrototype, APayTableRequestWaitsForTheEndOfTheAutomatedGaffeRun) {
    if (!game.MainStates.Find("paytable")) game.MainStates.Add(Resting(game.Make<State>("paytable")));
    State& idle = *game.MainStates.Find("idle");
    Result({ActOf(0)});
    main.CurrentAct = 1;
    RunGaffeQueue(game);
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit(idle, "idle"), "idle");
    EXPECT_EQ(Exit(winCycle(), "winCycle"), "winCycle");
    EXPECT_TRUE(game.PENDING_PAYTABLE_STATE_REQUEST);
    // The host's queue is empty: the run's entry gives the pointer back.
    game.specialFunction->Update();
    EXPECT_EQ(Exit(idle, "idle"), "paytable");
}

}  // namespace
}  // namespace rw::test
