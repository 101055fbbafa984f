// The older web canvas: its root's lists, the spin press of a tumbling game, and the exits of the win cycle, the return from
// the bonus and the win cycle after it.
#include <gmock/gmock.h>

#include "archive/Platform/Mobile/OlderMobile.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Canvas/Canvas.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct ArchivedCanvas : testing::Test {
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    // The rectangles are read as the game loads.
    Game& game = [this]() -> Game& {
        testHost.platform = testHost.subDirectory = "CANVAS";
        testHost.scene["LINES_DECREMENT_BUTTON/X"] = "500";
        testHost.scene["LINES_DECREMENT_BUTTON/WIDTH"] = "10";
        testHost.scene["LINES_DECREMENT_BUTTON/HEIGHT"] = "10";
        return archive.Boot();
    }();
    StageUtility& main = *game.MainUtility;
    WinCycle& winCycle = *game.MainStates.winCycle;

    ArchivedCanvas() {
        game.LYT.Set("LAYERS.LevelUpPopup", 120);
        // The first frame of the interface makes the buttons.
        Frame();
        game.Slot->ImplicitShare = [](SlotObject& self, const Money& bet, std::string_view stage) {
            self.game.Print("ImplicitShare {} {}", bet, stage);
        };
        game.Slot->ShouldWeRate = [](SlotObject& self) { return self.game.Ext<Rating>().answer; };
        game.Slot->RateMyApp = [](SlotObject& self) { self.game.Print("RateMyApp"); };
    }
    struct Rating {
        bool answer = false;
    };
    void Frame() {
        game.Platform->Input->Update();
        game.Platform->UI->Update();
    }
    // A frame's click on the lines stepper: the buttons take the pointer, then the interface fires the click.
    void ClickLines() {
        testHost.mouse = {505, 5};
        testHost.buttonsReleased = {MOUSE_LEFT};
        Frame();
        testHost.buttonsReleased.clear();
    }
    // The main results of one spin: its acts, the first leading to the bonus where asked; the current act is the first, and
    // its win cycle starts.
    void Spin(int acts, bool intoTheBonus = false) {
        game.Event->Trigger("SpinStateStarted");
        host::StageResult& result = game.GameResults["Main"] = {};
        for (int act = 1; act <= acts; ++act) result.acts.push_back(host::Act{});
        if (intoTheBonus) result.acts[1].nextStageKey = "Bonus";
        main.CurrentAct = 1;
        NoteWhetherTheSpinEnds(winCycle);
    }
    std::string Exit(State& state, std::string_view name, bool space = false) {
        if (space) testHost.keysPressed = {KEY_SPACE};
        const Ref<State> next = state.DeriveNextState(name);
        testHost.keysPressed.clear();
        return next ? next->Name : "";
    }
    State& Main(std::string_view name) { return *game.MainStates.Find(name); }
};

TEST_F(ArchivedCanvas, TheRootListsTheOlderOverridesWithAnExitForTheWinCycleAfterABonus) {
    EXPECT_EQ(game.Platform->folder, "CANVAS");
    EXPECT_THAT(game.Platform->Overloads.at("Main"),
                ElementsAre("Dialog_MaxBet", "Library/Bet", "MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainAnimate",
                            "MainStates/MainWinCycle", "MainStates/MainReturnFromBonus", "MainStates/MainReturnFromBonusWinCycle",
                            "Transition/Condition", "RollupPlayer"));
    EXPECT_THAT(game.Platform->Overloads.at("Bonus"),
                ElementsAre("BonusStates/BonusIdle", "BonusStates/BonusAnimate", "BonusStates/BonusWinCycle"));
    EXPECT_TRUE(game.Platform->PublisherOverloads.empty());
    EXPECT_FALSE(game.ON_CREDITS_SYNC) << "no word of the host on the credits";
    EXPECT_TRUE(game.MetaGame);
    EXPECT_TRUE(game.MainStates.Find("levelUp"));
}

// Without an exit of its own the win cycle after a bonus never ended, and every game that does not tumble stopped there.
TEST_F(ArchivedCanvas, TheWinCycleAfterABonusLeavesOnASpinPressAsIdleDoes) {
    Spin(1);
    State& after = Main("returnFromBonusWinCycle");
    EXPECT_EQ(Exit(after, "returnFromBonusWinCycle"), "returnFromBonusWinCycle");
    EXPECT_EQ(Exit(after, "returnFromBonusWinCycle", true), "spin") << "the host answered the new bet at once";
    EXPECT_THAT(testHost.log.Starting("DoGame"), testing::SizeIs(1));
}

TEST_F(ArchivedCanvas, TheReturnFromTheBonusTakesTheIdleExitOnceNoTransitionPlaysAndNeverInATumblingGame) {
    Spin(1);
    State& back = Main("returnFromBonus");
    EXPECT_EQ(Exit(back, "returnFromBonusWinCycle"), "returnFromBonusWinCycle");
    EXPECT_EQ(Exit(back, "invalid"), "idle") << "the idle exit resolves it against idle";
    game.TransitionPlaying = true;
    EXPECT_EQ(Exit(back, "returnFromBonusWinCycle", true), "returnFromBonusWinCycle");
    game.TransitionPlaying = false;
    main.tumbling = true;
    EXPECT_EQ(Exit(back, "winCycle", true), "winCycle");
    EXPECT_THAT(testHost.log.Starting("DoGame"), IsEmpty());
    main.tumbling = false;
    EXPECT_EQ(Exit(back, "returnFromBonusWinCycle", true), "spin");
    EXPECT_THAT(testHost.log.Starting("DoGame"), testing::SizeIs(1));
}

// A line click used to replace whatever the win cycle chose by the payline screen: the next act, or the way into the bonus.
TEST_F(ArchivedCanvas, ALineClickOpensThePaylineScreenOnlyOnceTheSpinIsOver) {
    struct Case {
        int acts;
        bool intoTheBonus;
        std::string_view chosen, expected;
    };
    for (const Case& c : {Case{2, false, "spin", "spin"}, Case{1, true, "TransitionIntro", "TransitionIntro"},
                          Case{1, false, "winCycle", "paylineSelect"}}) {
        Spin(c.acts, c.intoTheBonus);
        if (!game.States().Find(c.chosen)) game.MainStates.Add(game.Make<State>(std::string(c.chosen)));
        ClickLines();
        ASSERT_TRUE(game.Bet->CheckLineChange());
        EXPECT_EQ(Exit(winCycle, c.chosen), c.expected) << c.chosen;
    }
}

TEST_F(ArchivedCanvas, InATumblingGameAPressExplodesTheLastActAndAPressJustAfterASlamIsNone) {
    Spin(1);
    main.tumbling = true;
    game.LYT.Set("TUMBLER.POST_SLAM_DELAY", 1);
    game.MainStates.spin->SlamTime = testHost.now = 10;
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_FALSE(game.Platform->Input->SpinPressed());
    EXPECT_EQ(game.Platform->SpinActivityTimer, 0) << "no press, no activity";
    testHost.now = 11.5;
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "explode");
    EXPECT_EQ(game.Platform->SpinActivityTimer, 11.5);

    Spin(1, true);
    EXPECT_NE(Exit(winCycle, "winCycle", true), "explode") << "an act into the bonus finishes";
}

// The bonus skip runs the free spins out and slams the roll-up; a game that names no way back from the bonus starts no
// transition and keeps its music.
TEST_F(ArchivedCanvas, TheBonusSkipWithoutAWayBackLeavesTheMusicPlaying) {
    game.Stage = game.BonusStage;
    testHost.totalSpins = 8;
    for (const bool wayBack : {true, false}) {
        SCOPED_TRACE(wayBack);
        if (!wayBack) game.TransitionLookup = [](Game&, std::string_view, std::string_view) { return std::string(); };
        testHost.log.clear();
        testHost.keysPressed = {KEY_0};
        game.Platform->Input->Update();
        testHost.keysPressed.clear();
        EXPECT_THAT(testHost.log.Starting("SetSpinsPlayed"), ElementsAre("SetSpinsPlayed Bonus 8"));
        EXPECT_EQ(testHost.log.Starting("ForceTransition").size(), wayBack ? 1u : 0u);
        EXPECT_EQ(testHost.log.Starting("Bonus.StopSound Underscore").size(), wayBack ? 1u : 0u);
        EXPECT_EQ(testHost.log.Starting("Bonus.PlaySound UnderscoreTerm").size(), wayBack ? 1u : 0u);
    }

    // While a transition plays, the host's way back would take its place: the key does nothing.
    game.TransitionPlaying = true;
    testHost.log.clear();
    testHost.keysPressed = {KEY_0};
    game.Platform->Input->Update();
    EXPECT_THAT(testHost.log.Starting("SetSpinsPlayed"), IsEmpty());
}

// Leaving the win cycle of the spin's last act posts the bet and asks whether to rate; the prompt opens in a later quiet
// frame.
TEST_F(ArchivedCanvas, TheLastActsWinCycleSharesTheBetAndARatingPromptOpensLater) {
    game.Ext<Rating>().answer = true;
    Spin(2);
    testHost.printed.clear();
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin") << "on to the second act";
    EXPECT_EQ(main.CurrentAct, 2);
    NoteWhetherTheSpinEnds(winCycle);
    EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle");
    EXPECT_THAT(testHost.printed, Not(Contains(testing::StartsWith("ImplicitShare")))) << "neither the first act nor staying";
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin") << "the next spin";
    EXPECT_THAT(testHost.printed, Contains(Cat("ImplicitShare ", game.Stage->GetBet().ToText(), " Main")));
    EXPECT_THAT(testHost.printed, Not(Contains("RateMyApp"))) << "not in the frame that leaves";
    EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle");
    EXPECT_THAT(testHost.printed, Contains("RateMyApp"));
    testHost.printed.clear();
    EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle");
    EXPECT_THAT(testHost.printed, IsEmpty()) << "asked once";
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin");
    EXPECT_THAT(testHost.printed, Contains(testing::StartsWith("ImplicitShare")))
        << "posted again as the cycle is left again with no new spin begun, as after a level-up: the host takes one post a spin";

    // A tumbling spin's last act only explodes: the one before it ends the spin.
    main.tumbling = true;
    Spin(3);
    main.CurrentAct = 2;
    NoteWhetherTheSpinEnds(winCycle);
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "explode");
    EXPECT_THAT(testHost.printed, Contains(testing::StartsWith("ImplicitShare")));
}

// The prompt asked for at the end of a spin opens in the first quiet win-cycle frame, the free spins' too.
TEST_F(ArchivedCanvas, ARatingPromptAskedForInTheMainGameOpensInTheBonusWinCycle) {
    game.Ext<Rating>().answer = true;
    Spin(1);
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin");
    testHost.printed.clear();
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {};
    game.GameResults["Bonus"].acts.push_back({});
    game.BonusUtility->CurrentAct = 1;
    EXPECT_EQ(Exit(*game.BonusStates.winCycle, "winCycle"), "winCycle");
    EXPECT_THAT(testHost.printed, Contains("RateMyApp"));
}

// Autoplay's next bet comes from the win cycle's own body, before its exit, and may bring the next spin's answer at once: the
// spin just shown is the one whose end the cycle noted as it started, and it is posted.
TEST_F(ArchivedCanvas, AutoplaysNextBetBeforeTheExitPostsTheSpinJustShown) {
    Spin(1);
    game.GameResults["Main"].acts.push_back(host::Act{});
    testHost.printed.clear();
    EXPECT_EQ(Exit(winCycle, "wait"), "wait");
    EXPECT_THAT(testHost.printed, Contains(testing::StartsWith("ImplicitShare")));
}

// The reel area is the settings' member: a game's layer that replaces it is what a reload and the interface's set-up reach.
TEST_F(ArchivedCanvas, TheReelAreaIsTheSettingsMemberThatReloadCalls) {
    PlatformSettings& settings = *game.Platform->Settings;
    ASSERT_TRUE(settings.ConfigureReelArea);
    settings.ConfigureReelArea = [](PlatformSettings& self) { self.game.Print("reel area"); };
    testHost.printed.clear();
    settings.Reload(false);
    EXPECT_THAT(testHost.printed, Contains("reel area"));
}

// A spin of one act whose roll-up reaches the game's level 2.
void ReachALevel(Game& game) {
    host::Act& act = game.GameResults["Main"].acts[1];
    act.win = Money(1000);
    act.gameXP = act.playerXP = Money(20000);
    host::GameLevelUp(game, 2, Money(10000), Money(30000), Money(0), 0);
    GiveRollupTiers(game);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    game.RollupPlayer->Start(Money(1000), game.Stage->GetBet(), std::nullopt);
    game.RollupPlayer->Slam();
}

// The meta-game hears of every roll-up's start, which moves its bars and applies the host's level-ups: without it no level
// advanced on the canvas and the level-ups queued for good. A press in the level-up's frame has begun the next spin, whose
// bet is the host's (on a host that answers at once, or one that makes it wait): the level-up does not put it off, or the
// next press would bet again.
TEST_F(ArchivedCanvas, ARollUpsStartMovesTheExperienceAndALevelUpFollows) {
    Spin(1);
    ReachALevel(game);
    EXPECT_EQ(game.MetaGame->Game->Level(), 2);
    EXPECT_THAT(game.MetaGame->XP_PACKET.game.levelUps, IsEmpty());
    EXPECT_EQ(Exit(winCycle, "winCycle"), "levelUp");
    for (const bool waits : {false, true}) {
        game.WAIT_FOR_SERVER_RESPONSE = waits;
        Spin(1);
        ReachALevel(game);
        EXPECT_EQ(Exit(winCycle, "winCycle", true), waits ? "wait" : "spin");
    }
}

TEST_F(ArchivedCanvas, TheInterfaceComesBackAfterTheRollUpOutsideTumblingOnly) {
    Spin(1);
    game.UI_ACTIVE = false;
    main.tumbling = true;
    Exit(winCycle, "winCycle");
    EXPECT_FALSE(game.UI_ACTIVE);
    main.tumbling = false;
    Exit(winCycle, "winCycle");
    EXPECT_TRUE(game.UI_ACTIVE);
}

// A prompt asked for and not yet shown (a level-up took every quiet frame of the next spin) gives way to the host's answer at
// the end of that spin: a "no" drops it.
TEST_F(ArchivedCanvas, ARatingPromptNotYetShownTakesTheHostsLaterAnswer) {
    for (const bool later : {false, true}) {
        game.Ext<Rating>().answer = true;
        Spin(1);
        EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin");
        game.Ext<Rating>().answer = later;
        Spin(1);
        ReachALevel(game);
        testHost.printed.clear();
        EXPECT_EQ(Exit(winCycle, "winCycle"), "levelUp");
        EXPECT_THAT(testHost.printed, Contains(testing::StartsWith("ImplicitShare")));
        game.MetaGame->LevelUpStart();
        EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle") << "back from the level-up";
        EXPECT_EQ(std::ranges::count(testHost.printed, "RateMyApp"), later ? 1 : 0) << later;
    }
}

}  // namespace
}  // namespace rw::test
