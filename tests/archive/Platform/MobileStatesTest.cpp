// The older phone's states: the idle's exits with autoplay through transitions, the spin's slam, the win cycle's exits with
// its once-a-spin share and rating, the guarded bet change, the level-up hold and pop-ups, the win box, the win cycle after
// a bonus, and the autoplay tutorial.
#include <gmock/gmock.h>

#include "archive/Platform/Mobile/OlderMobile.h"
#include "archive/ReelTumbler.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/MobileStates.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The host answers the same for a release in every question of a frame, as the development host does.
struct Releases {
    // Points at the test host's own set and does not own it, so a later Release or NoRelease is
    // seen without copying anything.
    std::set<int>* released = nullptr;
};

// The older base's presentation states with the phone's overloads on them, the meta-game's record, the touch rectangles and
// a new bet that notes its call and waits for the host.
struct OlderPhone : testing::Test, ArchivedWinStates {
    // Refers into the MetaGame that Meta puts in the game, so replacing game.MetaGame later would
    // leave it dangling. Being initialised first, it also makes sure that the MetaGame exists
    // before the constructor's body loads the overloads.
    MetaGame::Record& record;
    MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();

    // Sets the touch rectangles and input handlers, then loads the phone's overloads over the
    // archived states. The rectangles are x, y, width and height: the spin button covers 700 to
    // 750 by 600 to 650, so the taps at (710, 610) and (725, 625) in the tests hit it.
    explicit OlderPhone(bool tournament = false) : record(Meta(game, tournament)) {
        game.Autoplay = game.Make<Autoplay>();
        game.Platform->Settings->reelArea = {100, 100, 500, 300};
        touch.spinButton = {700, 600, 50, 50};
        touch.gaffeButton = {0, 0, 20, 20};
        touch.playerLvlShareButton = {300, 500, 40, 40};
        touch.gameLvlShareButton = {400, 500, 40, 40};
        touch.autoplayPopup_OK = {300, 300, 60, 40};
        game.Platform->Input->IsEnabled = [](PlatformInput&) { return true; };
        game.Platform->Input->SpinPressed = [](PlatformInput& self) {
            return self.game.ButtonPressed(&self.game.Platform->Settings->Ext<MobileSettings>().spinButton);
        };
        game.Ext<Releases>().released = &testHost.buttonsReleased;
        game.Input->GetMouseButtonReleased = [](InputObject& self, int button) {
            return self.game.Ext<Releases>().released->contains(button);
        };
        // A "wait" from an idle exit thus means that a bet was asked for, and the printed "newBet"
        // lets a test count the bets.
        utility.newBet->exec = [](NewBet& self) {
            self.game.Print("newBet");
            return std::string("wait");
        };
        game.Load({"Platform/Mobile/MainStates/MainIdle", "Platform/Mobile/MainStates/MainSpin", "Platform/Mobile/MainStates/MainAnimate",
                   "Platform/Mobile/MainStates/MainWinCycle", "Platform/Mobile/MainStates/MainReturnFromBonusWinCycle",
                   "Platform/Mobile/MainUtility/MainFinishAct", "Platform/Mobile/BonusStates/BonusWinCycle",
                   "Platform/Mobile/MainStates/MainLevelUp", "Platform/Mobile/MainStates/MainAutoplayTutorial"});
        // Cleared last, so that tests which compare whole lists see just what they caused
        // themselves.
        testHost.log.clear();
        testHost.printed.clear();
    }
    // Static because it runs in the initialiser of record, before the fixture is complete.
    static MetaGame::Record& Meta(Game& game, bool tournament) {
        game.MetaGame = game.Make<MetaGame>();
        MetaGame& meta = *game.MetaGame;
        meta.BindMeters();
        meta.Tournament.IsEnabled = tournament;
        // Spins are left by default; the test of a tournament without spins sets this to 0 itself.
        meta.Tournament.MaxSpins = 10;
        meta.WinCycleEnd = [](MetaGame& self) { self.game.Print("WinCycleEnd"); };
        // Clears the flags that send the win cycle to levelUp. Tests that call Exit ask for the
        // next state without entering it, so there they have to clear the flag by hand.
        meta.LevelUpStart = [](MetaGame& self) {
            self.Metagame.Game.AdvancedDuringThisAct = self.Metagame.Player.AdvancedDuringThisAct = false;
        };
        return meta.Metagame;
    }

    // A release of the left button this frame at the point.
    void Release(double x, double y) {
        testHost.mouse = {x, y};
        // Replaces the whole set and stays in force over later frames until NoRelease or another
        // Release, so a test must call NoRelease before a frame that should see no tap.
        testHost.buttonsReleased = {MOUSE_LEFT};
    }
    void NoRelease() { testHost.buttonsReleased.clear(); }
    // Asks the named state for its next state directly, without running a frame or entering the
    // answer, so entry effects do not happen. A null answer becomes an empty string.
    std::string Exit(std::string_view state, std::string_view name) {
        const Ref<State> next = game.MainStates.Find(state)->DeriveNextState(name);
        return next ? next->Name : "";
    }
    // One act of the main stage, current, with a win; or a tumble's or a bonus's.
    void OneAct(std::optional<std::string> nextStage = std::nullopt, int acts = 1, int current = 1) {
        // Acts count from 1, hence the current - 1 below: with two acts and current 2, list[1]
        // gets the next stage. The other acts keep theirs unset, and each act wins 100.
        std::vector<Act> list(acts);
        for (Act& act : list) act.win = 100;
        list[current - 1].nextStageKey = nextStage;
        Acts(std::move(list), current);
        utility.allAwardsShown = true;
        // The note is taken from the acts as they stand now. A test that later changes the current
        // act or the tumbling flag has to call this again for the change to count.
        NoteWhetherTheSpinEnds(*game.MainStates.winCycle);
    }
    std::vector<std::string> Logged(std::string_view prefix) const { return testHost.log.Starting(prefix); }
};

struct OlderPhoneTournament : OlderPhone {
    OlderPhoneTournament() : OlderPhone(true) {}
};

TEST_F(OlderPhone, AutoplayGoesOnThroughATransitionWhileTouchWaitsAndBetweenSpinsOnlyTheSpinPressIsHeld) {
    Autoplay& autoplay = *game.Autoplay;
    autoplay.SpinsRemaining = 5;
    game.TransitionPlaying = true;
    testHost.now = 10;
    EXPECT_EQ(Exit("idle", "idle"), "idle") << "the first frame only notes the time";
    // The swipe starts inside the reel area and is there on purpose: it could start a spin too, so
    // SWIPE_TO_SPIN staying false shows that autoplay made this one.
    game.SWIPE_DATA = host::Swipe{.startX = 200, .startY = 150, .endX = 200, .endY = 300};
    testHost.now = 10.6;
    EXPECT_EQ(Exit("idle", "idle"), "wait") << "autoplay does not wait for the transition";
    EXPECT_EQ(autoplay.SpinsRemaining, 4);
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN) << "autoplay's spin, not the swipe's";
    // As the spin ends in idle.
    autoplay.TimeOfLastSpin = 10.6;

    testHost.printed.clear();
    // Just 0.1 seconds have passed since the last spin at 10.6, too few for autoplay's next one,
    // so whatever happens in this part comes from touch.
    testHost.now = 10.7;
    EXPECT_EQ(Exit("idle", "idle"), "idle") << "touch waits for the end of the transition";
    game.TransitionPlaying = false;
    Release(710, 610);
    game.SWIPE_DATA.reset();
    EXPECT_EQ(Exit("idle", "idle"), "idle") << "a spin press between autoplay spins";
    game.SWIPE_DATA = host::Swipe{.startX = 200, .startY = 150, .endX = 200, .endY = 300};
    EXPECT_EQ(Exit("idle", "idle"), "wait") << "a swipe between autoplay spins";
    EXPECT_TRUE(game.Platform->SWIPE_TO_SPIN);
    EXPECT_EQ(autoplay.SpinsRemaining, 4);
    // One bet after the list was cleared: the swipe held back by the transition and the press
    // between autoplay spins placed none. The count of 4 above shows that the swipe's spin is not
    // charged to autoplay.
    EXPECT_THAT(testHost.printed, ElementsAre("newBet"));

    autoplay.SpinsRemaining = 0;
    game.SWIPE_DATA.reset();
    game.RollupPlayer->IsRollingUp = [](RollupPlayer&) { return true; };
    // The tap at (710, 610) is still set from above, and now that autoplay has no spins left it
    // counts. The log was not cleared in this test, so the single ReBet sound also shows that
    // neither autoplay's spin nor the swipe's played it.
    EXPECT_EQ(Exit("idle", "idle"), "wait") << "a press in idle, whatever the roll-up";
    EXPECT_THAT(Logged("Slot.PlaySound ReBet"), ElementsAre("Slot.PlaySound ReBet"));
}

TEST_F(OlderPhoneTournament, TheIdleSendsTheOwedEndOfActOnceAndEndsATournamentWithoutSpins) {
    game.sendEndOfActMsg = true;
    game.MetaGame->Tournament.MaxSpins = 0;
    testHost.now = 5;
    // Two questions but one message in the log: the first sends what sendEndOfActMsg owes and the
    // second finds nothing left to send.
    Exit("idle", "idle");
    Exit("idle", "idle");
    EXPECT_THAT(Logged("SendEndOfActPresentation"), ElementsAre("SendEndOfActPresentation"));
    // Frame runs the current state, unlike Exit, which looks a state up by name, so idle has to be
    // made current first. The idle was first asked at 5: at 5.5 the tournament goes on, by 6.1 it
    // has ended, and the frame at 6.2 does not end it again.
    game.CurrentMainState = game.MainStates.Find("idle");
    Frame(5.5);
    EXPECT_THAT(Logged("ExitTournament"), IsEmpty());
    Frame(6.1);
    Frame(6.2);
    EXPECT_THAT(Logged("ExitTournament"), ElementsAre("ExitTournament"));
}

TEST_F(OlderPhone, ATapAnywhereSlamsTheReelsAndATumbleOnlyWhereItsLayoutAllows) {
    Spin& spin = *game.MainStates.spin;
    struct Case {
        bool tumbling, canSlam, released, slams;
    };
    // The first case slams with CAN_SLAM false, so the layout's setting matters to tumbles alone.
    // The tap at (50, 900) lies outside the reel area and every button rectangle of the fixture,
    // which is what "anywhere" means here.
    for (const Case& c :
         {Case{false, false, true, true}, Case{false, false, false, false}, Case{true, false, true, false}, Case{true, true, true, true}}) {
        utility.tumbling = c.tumbling;
        game.LYT.Set("TUMBLER.CAN_SLAM", c.canSlam);
        if (c.released)
            Release(50, 900);
        else
            NoRelease();
        EXPECT_EQ(spin.WasSlammed(), c.slams) << c.tumbling << c.canSlam << c.released;
    }
}

TEST_F(OlderPhone, TheWinCycleSharesTheSpinsBetAndAsksForARatingOnEveryFrameItIsLeft) {
    testHost.shouldRate = true;
    OneAct();
    EXPECT_EQ(Exit("winCycle", "invalid"), "winCycle");
    EXPECT_THAT(Logged("ImplicitShare"), ElementsAre("ImplicitShare 100 Main"));
    EXPECT_THAT(Logged("RateMyApp"), IsEmpty()) << "not in the frame that asks";
    // The host's yes from the first frame is acted on in the second, whose own question already
    // gets a no. Frames three and four therefore do not prompt, which leaves four questions and
    // one prompt.
    testHost.shouldRate = false;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Exit("winCycle", "invalid"), "winCycle");
    EXPECT_THAT(Logged("ImplicitShare"), SizeIs(4)) << "every frame of the rest after the last award leaves for \"invalid\"";
    EXPECT_THAT(Logged("ShouldWeRate"), SizeIs(4));
    EXPECT_THAT(Logged("RateMyApp"), ElementsAre("RateMyApp")) << "prompted on the frame after the yes; each answer replaces the last";
    EXPECT_THAT(Printed("WinCycleEnd"), Not(IsEmpty()));

    // A press on the first of two acts: finish act counts the second at once, which is not yet shown.
    testHost.log.clear();
    OneAct(std::nullopt, 2, 1);
    utility.finishAct->exec = [](FinishAct& self, bool) {
        ++self.game.MainUtility->CurrentAct;
        return std::string("spin");
    };
    Release(725, 625);
    EXPECT_EQ(Exit("winCycle", "invalid"), "spin");
    NoRelease();
    EXPECT_THAT(Logged("ImplicitShare"), IsEmpty()) << "the spin goes on";
    // Noted again with CurrentAct at 2, the spin now counts as ending, so the next exit shares.
    NoteWhetherTheSpinEnds(*game.MainStates.winCycle);
    Exit("winCycle", "invalid");
    EXPECT_THAT(Logged("ImplicitShare"), ElementsAre("ImplicitShare 100 Main")) << "its last act shares";

    testHost.log.clear();
    OneAct(std::nullopt, 2, 1);
    Exit("winCycle", "invalid");
    // The act is still 1 of 2; the tumbling flag alone turns the new note into one that shares.
    // The note itself shares nothing, as the check before the next exit shows.
    utility.tumbling = true;
    NoteWhetherTheSpinEnds(*game.MainStates.winCycle);
    EXPECT_THAT(Logged("ImplicitShare"), IsEmpty()) << "not on an act that another follows";
    Exit("winCycle", "invalid");
    EXPECT_THAT(Logged("ImplicitShare"), ElementsAre("ImplicitShare 100 Main")) << "a tumble's act before the last";
}

TEST_F(OlderPhone, ABetChangeOpensThePaylineScreenOnlyOnceNothingOfTheRoundIsLeft) {
    // Set once for the whole loop. The first three cases refuse to open the screen and must leave
    // the change pending, or the last case could not reach paylineSelect.
    game.MainUtility->BetLevelChanged = true;
    struct Case {
        std::optional<std::string> nextStage;
        int acts, current;
        bool rolling;
        std::string_view expected;
    };
    // Each refused case has one thing left of the round: a bonus to come, a second act, or a
    // running roll-up. The last stands on act 2 of 2 with none of these.
    for (const Case& c : {Case{"Bonus", 1, 1, false, "winCycle"}, Case{std::nullopt, 2, 1, false, "winCycle"},
                          Case{std::nullopt, 1, 1, true, "winCycle"}, Case{std::nullopt, 2, 2, false, "paylineSelect"}}) {
        OneAct(c.nextStage, c.acts, c.current);
        game.Ext<WinFlow>().rollingUp = c.rolling;
        EXPECT_EQ(Exit("winCycle", "invalid"), c.expected) << c.acts << " " << c.current << " " << c.rolling;
    }
}

TEST_F(OlderPhone, ALevelUpHoldsTheActAndTakesTheWinCycleOnceTheRollupIsOverThePaytableRequestLost) {
    OneAct();
    FinishAct& finish = *utility.finishAct;
    EXPECT_TRUE(finish.PlatformCanGoToNextAct());
    record.Player.AdvancedDuringThisAct = true;
    EXPECT_FALSE(finish.PlatformCanGoToNextAct()) << "a level-up waits";

    game.Ext<WinFlow>().rollingUp = true;
    EXPECT_EQ(Exit("winCycle", "winCycle"), "winCycle") << "not during the roll-up";
    game.Ext<WinFlow>().rollingUp = false;
    // With a level-up and a pay table both waiting, the level-up wins and the request is cleared,
    // so the pay table does not open after the pop-up.
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit("winCycle", "invalid"), "levelUp");
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);

    // Exit did not enter levelUp, so LevelUpStart has not cleared this flag. Left set, it would
    // send the next exit to levelUp again instead of the pay table.
    record.Player.AdvancedDuringThisAct = false;
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit("winCycle", "invalid"), "paytable") << "on the spin's last act";
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    OneAct(std::string("Bonus"));
    EXPECT_EQ(Exit("winCycle", "invalid"), "winCycle") << "dropped while the bonus is to come";
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
}

// The older cycle finishes its act by itself: a pay table asked for as it leaves for the next act's spin, which it has counted
// already, is dropped, so that the act is not dropped unseen and unpaid, and its own cycle opens no pay table later.
TEST_F(OlderPhone, APayTableAskedForAsTheCycleLeavesForTheNextActIsDropped) {
    // Current is 2 already, as it would be after the cycle finished act one and counted the next.
    // By the numbers this looks like the spin's last act, where a request would open the pay
    // table, so the "spin" passed to Exit has to decide.
    OneAct(std::nullopt, 2, 2);
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    EXPECT_EQ(Exit("winCycle", "spin"), "spin");
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
    EXPECT_EQ(Exit("winCycle", "invalid"), "winCycle") << "dropped, not deferred";
}

// The bonus shares the exit: its pay table opens when the free spins' results hold as many acts as the main game's act
// number, whatever the main act leads to.
TEST_F(OlderPhone, InTheBonusThePayTableTestReadsTheFreeSpinsResultsAgainstTheMainAct) {
    OneAct(std::string("Bonus"));
    game.Stage = game.BonusStage;
    // The main act number stays 1 and the bonus's own CurrentAct is set to 1 both times, so the
    // number of bonus results alone differs: 1 equals the main act and opens the pay table, 2 does
    // not. The request is used up either way.
    for (const int acts : {1, 2}) {
        game.GameResults["Bonus"].acts = {};
        for (int act = 1; act <= acts; ++act) game.GameResults["Bonus"].acts.push_back({}).win = 100;
        game.BonusUtility->CurrentAct = 1;
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        const Ref<State> next = game.BonusStates.winCycle->DeriveNextState("invalid");
        EXPECT_EQ(next ? next->Name : "", acts == 1 ? "paytable" : "winCycle") << acts;
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
    }
}

TEST_F(OlderPhone, APressOrTheAutoplayDelayFinishesTheActAsThePlayersAndTheBonusCountsNoSpin) {
    game.Ext<WinFlow>().finish = "wait";
    game.LYT.Set("SPINNER.AUTO_PLAY_DELAY", 1);
    OneAct();
    // Starts as true, so that the check below proves the press resets it.
    game.Platform->SWIPE_TO_SPIN = true;
    Release(710, 610);
    EXPECT_EQ(Exit("winCycle", "winCycle"), "wait");
    EXPECT_THAT(testHost.printed, Contains("finishAct true"));
    EXPECT_THAT(Logged("Slot.PlaySound ReBet"), ElementsAre("Slot.PlaySound ReBet"));
    EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN) << "a press, not a swipe";

    NoRelease();
    testHost.printed.clear();
    Autoplay& autoplay = *game.Autoplay;
    autoplay.SpinsRemaining = 3;
    // With a delay of 1, the roll-up's end at 10 makes 10.5 too early and 11.5 late enough, and
    // the autoplay count then drops from 3 to 2.
    winCycle.rollupEndTime = 10;
    testHost.now = 10.5;
    EXPECT_EQ(Exit("winCycle", "winCycle"), "winCycle") << "the delay is not over";
    testHost.now = 11.5;
    EXPECT_EQ(Exit("winCycle", "winCycle"), "wait");
    EXPECT_EQ(autoplay.SpinsRemaining, 2);
    EXPECT_THAT(testHost.printed, Contains("Autoplay spins remaining: 2"));
    // The delay is over here too, but the name passed in is already "wait", so the exit takes no
    // second spin off the count.
    EXPECT_EQ(Exit("winCycle", "wait"), "wait") << "the body's own bet is not counted";
    EXPECT_EQ(autoplay.SpinsRemaining, 2);

    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {};
    game.GameResults["Bonus"].acts.push_back({}).win = 100;
    game.BonusUtility->CurrentAct = 1;
    // The bonus gets the main stage's finish function and so answers "wait" as well. The time is
    // still 11.5, past the delay, so this exit happens by autoplay while its count stays at 2.
    game.BonusUtility->finishAct->exec = utility.finishAct->exec.Get();
    game.BonusStates.winCycle->rollupEndTime = 10;
    EXPECT_EQ(game.BonusStates.winCycle->DeriveNextState("winCycle")->Name, "wait") << "the bonus shares the exit";
    EXPECT_EQ(autoplay.SpinsRemaining, 2) << "free spins cost no autoplay spin";
    game.Stage = game.MainStage;
}

TEST_F(OlderPhone, ATumblesSlammedRollupExplodesAndClearsItsRequest) {
    utility.tumbling = true;
    OneAct();
    game.Ext<WinFlow>().rollingUp = true;
    // A reference to the live flag, so the check after the exit sees that it was cleared. Left
    // set, the request would still be there for a later roll-up.
    bool& slam = game.Platform->Input->Ext<PublisherInput>().SlamToExplode;
    slam = true;
    EXPECT_EQ(Exit("winCycle", "winCycle"), "explode");
    EXPECT_FALSE(slam);
    EXPECT_THAT(testHost.printed, Contains("Slam"));
    EXPECT_THAT(testHost.printed, Not(Contains("finishAct true")));
}

TEST_F(OlderPhone, TheWinBoxIsTheStagesMovieTheSharedOneWhenReducedOrTheSharedSprite) {
    // A box of 50 by 50 on symbols of 100 by 100 gives the scale of 100 / 50 = 2 that is checked
    // at the end.
    winCycle.WinBoxSize = {.Width = 50, .Height = 50};
    game.Settings_Definition->symbolWidth = game.Settings_Definition->symbolHeight = 100;
    testHost.main.movies = {"WinBox", "DoubleWinBox"};
    testHost.slot.movies = {"common_WinBox", "common_WinBox_HP"};
    struct Case {
        bool animated, lite;
        std::vector<std::string> drawn;
    };
    // DoubleWinBox exists on the stage but must not be drawn for this win. With LITE set, both
    // shared movies are drawn in place of the stage's one, and without animation the static sprite
    // is.
    for (const Case& c : {Case{true, false, {"Main.DrawMovie WinBox"}},
                          Case{true, true, {"Slot.DrawMovie common_WinBox", "Slot.DrawMovie common_WinBox_HP"}},
                          Case{false, false, {"Slot.DrawSprite common_staticWinBox 100 100 14"}}}) {
        winCycle.AnimatedWinbox = c.animated;
        game.LITE = c.lite;
        testHost.log.clear();
        winCycle.DrawWinIndicator(2, 1, 1, {}, false, false);
        // The lines are gathered by kind, with the main movies first, then the shared movies, then
        // the sprites. The expected lists follow that order and say nothing of the order of
        // drawing across kinds.
        std::vector<std::string> drawn = Logged("Main.DrawMovie");
        for (const char* prefix : {"Slot.DrawMovie", "Slot.DrawSprite"})
            for (const std::string& line : Logged(prefix)) drawn.push_back(line);
        EXPECT_EQ(drawn, c.drawn) << c.animated << c.lite;
    }
    game.LITE = false;
    EXPECT_EQ(testHost.slot.spriteDrawn["common_staticWinBox"].scaleX, 2) << "the cell's size over the art's";
    // The bonus's indicator must be the very function tested above, so the cases are not repeated
    // for the bonus.
    EXPECT_TRUE(game.BonusStates.winCycle->DrawWinIndicator.IsPlain(winCycle.DrawWinBox.Get()));
}

TEST_F(OlderPhone, AfterTheBonusTheIdleExitsApplyOnceQuietButNeverInATumble) {
    WinCycle& back = *game.MainStates.returnFromBonusWinCycle;
    OneAct();
    Release(710, 610);
    EXPECT_EQ(back.DeriveNextState("returnFromBonusWinCycle")->Name, "wait");
    // Nothing but this flag differs from the press above that gave "wait", so the tumble alone
    // keeps the state where it is.
    utility.tumbling = true;
    Release(710, 610);
    EXPECT_EQ(back.DeriveNextState("returnFromBonusWinCycle")->Name, "returnFromBonusWinCycle");
}

// The level-up state entered from the win cycle with the awards that the record holds.
struct OlderPhoneLevelUp : OlderPhone {
    // Found after the base constructor has run, which loads MainLevelUp.
    LevelUp& levelUp = *game.MainStates.Slot<LevelUp>("levelUp");

    OlderPhoneLevelUp() {
        game.LYT.Set("LAYERS.LevelUpPopup", 30);
        // A pop-up whose timer has started closes after 2 seconds, or sooner at a tap.
        levelUp.WaitTime = 2;
        testHost.slot.movies = {"common_PlayerLevelUpMovie", "common_GameLevelUpMovie", "common_UnlockAnyMovie"};
        OneAct();
    }
    void Award(MetaGame::Bar& bar, int credits, int spins, int level) {
        bar.AwardCredits = credits;
        bar.AwardSpins = spins;
        bar.Level = level;
        bar.AdvancedDuringThisAct = true;
    }
    // Sets both the current and the last state to the win cycle, since the level-up goes back to
    // the last state when its pop-ups are done.
    void EnterFromWinCycle(double now) {
        game.CurrentMainState = winCycle;
        game.SlotState->lastState = winCycle;
        Enter(game.MainStates.Find("levelUp"), now);
    }
};

TEST_F(OlderPhoneLevelUp, ThePlayersPopupThenTheGamesEachClosingAtASecondTapAndCreditingItsAward) {
    Award(record.Player, 12300, 1, 7);
    Award(record.Game, 500, 3, 2);
    utility.credits = 1000;
    EnterFromWinCycle(10);
    EXPECT_THAT(Logged("Slot.PlaySound"), ElementsAre("Slot.PlaySound common_PlayerLevelUp"));
    // The space that ends the prefix closes the text's name, so longer names that begin the same
    // way, such as common_PlayerLevelUpTextMax, do not match.
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString common_PlayerLevelUpText "), Not(IsEmpty())) << "one spin: singular";
    EXPECT_EQ(levelUp.Alpha, 0);
    Frame(10.5);
    // The fade starts 1/24 second after entry and lasts 19/24. At half a second, or 12/24, it has
    // covered 11 of 19 parts, about 0.579.
    EXPECT_NEAR(levelUp.Alpha, (0.5 - 1.0 / 24) / (19.0 / 24), 1e-9);
    EXPECT_THAT(Logged("Slot.DrawString common_CashFromPlayerLevelUp"),
                Contains("Slot.DrawString common_CashFromPlayerLevelUp \"123\" 0 0"));

    Release(200, 200);
    Frame(11);
    EXPECT_EQ(utility.credits, 1000) << "the first tap starts the timer";
    testHost.log.clear();
    Release(200, 200);
    Frame(11.1);
    // The start of 1000 plus the player's 12300 makes 13300; the game's 500 is added when its own
    // pop-up closes, for 13800.
    EXPECT_EQ(utility.credits, 13300);
    EXPECT_THAT(Logged("Slot.PlaySound"), ElementsAre("Slot.PlaySound common_GameLevelUp"));
    EXPECT_EQ(Current(), "levelUp");
    // Without this the tap that closed the player's pop-up would count as the first tap on the
    // game's. The frame then repeats the time 11.1, so no time has passed for the fade and Alpha
    // is 0.
    NoRelease();
    Frame(11.1);
    EXPECT_EQ(levelUp.Alpha, 0) << "the game's pop-up fades in afresh";
    EXPECT_THAT(Logged("Slot.DrawString common_FSFromGameLevelUp"), Contains("Slot.DrawString common_FSFromGameLevelUp \"3\" 0 0"));

    // No tap comes for the game's pop-up, so it has to close by itself: it is still open after
    // these frames, up to about 12, and gone by 14.2.
    for (double now = 11.2; now < 12; now += 0.1) Frame(now);
    EXPECT_EQ(Current(), "levelUp") << "the movie's end starts the timer";
    Frame(14.2);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_EQ(utility.credits, 13800);
}

// The texts that the older pop-up places by an alignment text pass it to the host, with the colour of the fade.
TEST_F(OlderPhoneLevelUp, TheTextsOfTheOlderAlignmentPassItToTheHostInTheFadesColour) {
    testHost.hasMaxSpins = true;
    Award(record.Player, 100, 1, 2);
    Award(record.Game, 100, 1, 3);
    // A live reference to the host's record, so the same name gives the newest text after each
    // frame.
    const auto& texts = testHost.slot.alignmentTexts;
    EnterFromWinCycle(10);
    // The first two digits of the colour are the alpha: 00 on entry and FF one second later, when
    // the fade, over after 20/24 second, is complete.
    EXPECT_EQ(texts.at("common_LargerVarnixSlotsRewards"), "vcenter 0x00FFFFFF 1 1 1 1");
    Frame(11);
    EXPECT_EQ(texts.at("common_LargerVarnixSlotsRewards"), "vcenter 0xFFFFFFFF 1 1 1 1");
    EXPECT_EQ(texts.at("common_PlayerLevelUpTextMax"), "vcenter 0xFFFFFFFF 1 1 3 1");
    EXPECT_EQ(texts.at("common_CashFromPlayerLevelUp"), "") << "the others are placed by their alignment alone";
    EXPECT_EQ(testHost.slot.alignments["common_PlayerLevelUpTextMax"], Align::VCenter) << "for a host that reads less";

    // Two taps close the player's pop-up, the first starting its timer. The frame that repeats
    // 11.1 then draws the game's at the start of its fade, hence the alpha of 00 below.
    Release(200, 200);
    Frame(11.05);
    Release(200, 200);
    Frame(11.1);
    NoRelease();
    Frame(11.1);
    EXPECT_EQ(texts.at("common_GameLevelUpTextMax"), "vcenter 0x00FFFFFF 1 1 4 5");
}

TEST_F(OlderPhoneLevelUp, TheUnlockAnyFormIsTimedByItsOwnMovie) {
    Award(record.Player, 100, 0, 9);
    // With this set the player's award shows the unlock form, and common_PlayerLevelUpMovie must
    // not be drawn at all. The pop-up still pays its 100 credits on closing.
    record.UnlockAnyGame = true;
    EnterFromWinCycle(10);
    for (double now = 10.1; now < 11; now += 0.1) Frame(now);
    EXPECT_THAT(Logged("Slot.DrawMovie common_PlayerLevelUpMovie"), IsEmpty());
    Frame(13.5);
    EXPECT_EQ(Current(), "winCycle") << "closed without a tap";
    EXPECT_EQ(utility.credits, 100);
}

TEST_F(OlderPhoneLevelUp, OnTheSocialPlatformASharedPopupCountsAsSkippedAndInputStaysAsItWas) {
    testHost.socialPlatform = "Facebook";
    Award(record.Player, 2500, 2, 4);
    game.Platform->Input->IsEnabled = [](PlatformInput&) { return false; };
    EnterFromWinCycle(10);
    EXPECT_THAT(testHost.printed, Not(Contains("Enable false")));
    // (310, 510) lies in the player's share button. Each tap there shares and also counts as a tap
    // on the pop-up, so the second one closes it and two shares are logged. Their numbers are the
    // level 4, the spins 2 and the credits 2500.
    Release(310, 510);
    Frame(10.1);
    Release(310, 510);
    Frame(10.2);
    EXPECT_THAT(Logged("SocialShare"), ElementsAre("SocialShare achieve_player 4, 2, 2500", "SocialShare achieve_player 4, 2, 2500"));
    EXPECT_EQ(Current(), "winCycle");
    NoRelease();
    Frame(10.3);
    EXPECT_THAT(testHost.printed, Contains("Enable false")) << "input that was disabled stays disabled";
}

TEST_F(OlderPhoneLevelUp, ALevelUpWithoutCreditsShowsNothingAndGoesBackAndSpinBecomesIdle) {
    // The 5 spins do not matter: an award of 0 credits is enough for the state to show nothing and
    // leave.
    Award(record.Game, 0, 5, 3);
    game.CurrentMainState = game.MainStates.spin;
    // The level-up would go back to the last state, here spin, and the test expects idle in its
    // place.
    game.SlotState->lastState = game.MainStates.spin;
    Enter(game.MainStates.Find("levelUp"), 10);
    EXPECT_THAT(testHost.printed, Contains("stuck in levelUp state; SuspendedState = spin, nextState = levelUp"));
    EXPECT_EQ(Current(), "idle");
}

TEST_F(OlderPhone, TheTutorialHidesTheBarsAndOnlyItsOkButtonClosesIt) {
    game.LYT.Set("LAYERS.AutoplayTutorial", 50);
    const Ref<State> tutorial = game.MainStates.Find("autoplayTutorial");
    game.SlotState->lastState = game.MainStates.Find("idle");
    Enter(tutorial, 1);
    EXPECT_THAT(Logged("ShowUIBars"), ElementsAre("ShowUIBars 0"));
    EXPECT_EQ(testHost.slot.alignments["common_AutoplayOKButtonText"], Align::VCenter);
    // Outside the OK button, which covers 300 to 360 by 300 to 340, so the tutorial stays open;
    // (310, 310) below is inside it.
    Release(100, 100);
    Frame(1.1);
    EXPECT_EQ(Current(), "autoplayTutorial");
    EXPECT_FALSE(game.UI_ACTIVE);
    Release(310, 310);
    Frame(1.2);
    Frame(1.3);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(testHost.registry["AutoplayTutorial"], "1");
    EXPECT_THAT(Logged("ShowUIBars"), ElementsAre("ShowUIBars 0", "ShowUIBars 1"));
    // The fixture's IsEnabled answers true, so input is switched on again when the tutorial
    // closes.
    EXPECT_THAT(testHost.printed, Contains("Enable true"));
}

}  // namespace
}  // namespace rw::test
