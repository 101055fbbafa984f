// The older real-money publisher on phones and tablets: its root's lists and the host's buttons, the busy report, the
// bonus skip, the win-cycle exit, the win boxes of the win cycles that copy the main one, the meta-game's tournament and
// level-up callbacks, the first bet and the meters.
#include <gmock/gmock.h>

#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

struct ArchivedRealMoney : testing::Test {
    using Setup = void (*)(TestHost& host);
    explicit ArchivedRealMoney(Setup setup = nullptr) : setup(setup) {}

    // What a test sets up before the game loads.
    Setup setup;
    ArchiveGame archive;
    TestHost& testHost = archive.testHost;
    Game& game = [this]() -> Game& {
        testHost.platform = "SMARTPHONE";
        testHost.subDirectory = "MOBILE";
        testHost.publisher = "RAZ";
        if (setup) setup(testHost);
        return archive.Boot();
    }();
    StageUtility& main = *game.MainUtility;
    WinCycle& winCycle = *game.MainStates.winCycle;

    void Frame() {
        game.Platform->Input->Update();
        game.Platform->UI->Update();
    }
    // The main results of one spin, its acts, the first leading to the bonus where asked; the current act is the first.
    void Spin(int acts, bool intoTheBonus = false) {
        host::StageResult& result = game.GameResults["Main"] = {};
        for (int act = 1; act <= acts; ++act) result.acts.push_back(host::Act{});
        if (intoTheBonus) result.acts[1].nextStageKey = "Bonus";
        main.CurrentAct = 1;
    }
    // A tap released on the spin button: the platform's own, tested by position without the bridge.
    void TapSpin() {
        const Area& spin = game.Platform->Settings->Ext<MobileSettings>().spinButton;
        testHost.mouse = {spin.x + spin.width / 2, spin.y + spin.height / 2};
        testHost.buttonsReleased = {MOUSE_LEFT};
    }
    std::string Exit(State& state, std::string_view name, bool tap = false) {
        if (tap) TapSpin();
        const Ref<State> next = state.DeriveNextState(name);
        testHost.buttonsReleased.clear();
        return next ? next->Name : "";
    }
    std::vector<std::string> Busy() { return testHost.log.Starting("SetBusyState"); }
};

TEST_F(ArchivedRealMoney, TheRootListsThePublishersOverridesAfterThePlatformsAndLeavesItsIdleTextsAndDescriptions) {
    EXPECT_THAT(game.Platform->PublisherOverloads.at("Main"),
                ElementsAre("MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainWinCycle",
                            "MainStates/MainReturnFromBonusWinCycle", "Legacy/Slot", "Library/Bet", "Library/Formatting",
                            "MainUtility/MainDescribeAward", "InputUpdate", "Metagame", "Settings", "SystemText", "UIRender", "UIUpdate"));
    EXPECT_THAT(game.Platform->PublisherOverloads.at("Bonus"), ElementsAre("BonusStates/BonusWinCycle"));
    EXPECT_EQ(game.MetaGame->Game->Level(), 1) << "no experience";
    EXPECT_EQ(game.MetaGame->Player->AwardCredits(), 0);
    // Every game starts at the first bet level and the bet multiplier 1.
    testHost.betLevel = 3;
    game.CALC_INIT_BET();
    EXPECT_EQ(testHost.betLevel, 1);
    EXPECT_THAT(testHost.log.lines, Contains("SetBetMultiplier 1"));
}

// A report that cannot be evaluated, for want of results or of their current act, answers "not busy".
TEST_F(ArchivedRealMoney, TheBusyReportCountsAGameWithoutResultsOrItsCurrentActAsIdle) {
    struct Case {
        std::string_view what;
        int acts, current;
        bool intoTheBonus, busy;
    };
    for (const Case& c :
         {Case{"no results", 0, 1, false, false}, Case{"the spin is over", 1, 1, false, false}, Case{"into the bonus", 1, 1, true, true},
          Case{"a further act", 2, 1, false, true}, Case{"an act beyond the results", 2, 5, false, false}}) {
        game.GameResults.erase("Main");
        if (c.acts > 0) Spin(c.acts, c.intoTheBonus);
        main.CurrentAct = c.current;
        testHost.log.clear();
        Frame();
        EXPECT_THAT(Busy(), ElementsAre(Cat("SetBusyState ", c.busy ? 1 : 0))) << c.what;
    }
    Spin(1);
    game.UI_ACTIVE = false;
    testHost.log.clear();
    Frame();
    EXPECT_THAT(Busy(), ElementsAre("SetBusyState 1")) << "the interface is held";
}

TEST_F(ArchivedRealMoney, TheBonusSkipAlwaysGoesThroughTheHostsTransitionAndForgetsTheMusic) {
    game.Stage = game.BonusStage;
    testHost.totalSpins = 8;
    game.BonusUtility->UnderscoreVoice = host::Voice{3};
    testHost.keysPressed = {KEY_0};
    game.Platform->Input->Update();
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 8);
    EXPECT_THAT(testHost.log.Starting("ForceTransition"), ElementsAre(Cat("ForceTransition ", game.TransitionLookup("Bonus", "Main"))));
    EXPECT_FALSE(game.BonusUtility->UnderscoreVoice);
}

// The win cycle leaves on the press, on a replay once the roll-up is over, or by autoplay after its delay, and then always
// as the player's; it never leaves by itself, since the older win cycle does that.
TEST_F(ArchivedRealMoney, TheWinCycleLeavesOnThePlayersPressAReplayOrAutoplayAfterItsDelay) {
    Frame();
    Spin(1);
    main.allAwardsShown = true;
    EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle") << "shown, but not pressed";
    EXPECT_EQ(Exit(winCycle, "winCycle", true), "spin") << "the press starts the next spin";

    Spin(1);
    game.Autoplay->SpinsRemaining = 3;
    game.LYT.Set("SPINNER.AUTO_PLAY_DELAY", 1);
    winCycle.rollupEndTime = testHost.now = 10;
    EXPECT_EQ(Exit(winCycle, "winCycle"), "winCycle") << "within the delay";
    testHost.now = 11.5;
    game.WAIT_FOR_SERVER_RESPONSE = true;
    EXPECT_EQ(Exit(winCycle, "winCycle"), "wait") << "autoplay starts the spin as a press does";
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 2);
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound ReBet"), ElementsAre("Slot.PlaySound ReBet"));
}

// With the bridge the host's interface owns the buttons: a tap on one of its rectangles does nothing and the host's press
// does; the gaffe area and a rectangle without a tag still take taps.
TEST_F(ArchivedRealMoney, WithTheBridgeOnlyTheGaffeAreaAndUntaggedRectanglesTakeTaps) {
    Frame();
    TestBridge bridge(testHost.log, {});
    game.host.bridge = &bridge;
    testHost.mouse = {125, 125};
    for (const std::string_view id : {"SPIN", "GAFFE_TOUCH_AREA", ""}) {
        SCOPED_TRACE(id);
        testHost.buttonsReleased = {MOUSE_LEFT};
        const Area area{.x = 100, .y = 100, .width = 50, .height = 50, .id = std::string(id)};
        EXPECT_EQ(game.ButtonPressed(&area), id != "SPIN");
    }
    testHost.buttonsReleased.clear();
    game.PRESSED_BUTTON = "SPIN";
    const Area spin{.x = 100, .y = 100, .width = 50, .height = 50, .id = "SPIN"};
    EXPECT_TRUE(game.ButtonPressed(&spin)) << "the host's press";
    game.host.bridge = nullptr;
}

// The spin press slams the reels, and a tumbling stage's only where its layout allows it.
TEST_F(ArchivedRealMoney, ASpinPressSlamsTheReelsAndATumbleOnlyWhereItsLayoutAllows) {
    Frame();
    rw::Spin& spin = *game.MainStates.spin;
    struct Case {
        bool tumbling, canSlam, slams;
    } cases[] = {{false, false, true}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tumbling << c.canSlam);
        main.tumbling = c.tumbling;
        game.LYT.Set("TUMBLER.CAN_SLAM", c.canSlam);
        spin.SlamTime = 0;
        testHost.now = 12;
        Exit(spin, "spin", true);
        EXPECT_EQ(spin.SlamTime, c.slams ? 12 : 0);
    }
}

TEST_F(ArchivedRealMoney, APaytableRequestOpensOnlyOnceTheSpinHasNothingMoreToShow) {
    Frame();
    for (const bool more : {true, false}) {
        Spin(more ? 2 : 1);
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        EXPECT_EQ(Exit(winCycle, "winCycle"), more ? "winCycle" : "paytable");
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST) << "cleared either way";
    }
    game.UI_ACTIVE = false;
    main.tumbling = true;
    Exit(winCycle, "winCycle");
    EXPECT_FALSE(game.UI_ACTIVE) << "a tumble's interface stays held";
}

// The bonus's win cycle runs the same exit on its own records: a request opens the pay table when the free spins' results
// hold as many acts as the main game's act number, and the main act's way into the bonus does not hold it back.
TEST_F(ArchivedRealMoney, InTheBonusThePaytableTestReadsTheFreeSpinsResultsAgainstTheMainAct) {
    Frame();
    Spin(1, true);
    game.Stage = game.BonusStage;
    WinCycle& bonus = *game.BonusStates.winCycle;
    for (const int acts : {1, 3}) {
        host::StageResult& result = game.GameResults["Bonus"] = {};
        for (int act = 1; act <= acts; ++act) result.acts.push_back(host::Act{});
        game.BonusUtility->CurrentAct = 1;
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        EXPECT_EQ(Exit(bonus, "winCycle"), acts == 1 ? "paytable" : "winCycle") << acts;
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
    }
}

TEST_F(ArchivedRealMoney, TheWinCyclesThatCopyTheMainOneDrawItsWinBox) {
    WinCycle& bonus = *game.BonusStates.winCycle;
    WinCycle& after = *game.MainStates.returnFromBonusWinCycle;
    EXPECT_EQ(bonus.DrawWinBox.Get(), winCycle.DrawWinBox.Get());
    EXPECT_EQ(after.DrawWinBox.Get(), winCycle.DrawWinBox.Get());

    winCycle.DrawWinBox = [](WinCycle& self, std::optional<int>, int, int, const host::Tint&, bool, bool) { self.game.Print("box"); };
    bonus.DrawWinIndicator = [](WinCycle& self, std::optional<int>, int, int, const host::Tint&, bool, bool) { self.game.Print("marker"); };
    after.DrawWinIndicator = after.DrawWinBox;
    testHost.printed.clear();
    TakeMainWinBox(bonus);
    TakeMainWinBox(after);
    for (WinCycle* copy : {&bonus, &after}) {
        copy->DrawWinBox(1, 1, 1, {}, false, false);
        copy->DrawWinIndicator(1, 1, 1, {}, false, false);
    }
    EXPECT_THAT(testHost.printed, ElementsAre("box", "marker", "box", "box")) << "a marker of the copy's own stays";
}

// The platform meta-game's host callbacks stay installed and write into that meta-game's own record: the facade's
// tournament keeps its start values whatever the host sends, its levels and awards never move, and the level-ups queued
// beside it are never consumed.
TEST_F(ArchivedRealMoney, TheHostsCallbacksWriteIntoThePlatformsRecordWhichTheFacadeNeverReads) {
    const Ref<MetaGame> record = game.Ext<RealMoneyState>().mobileMetaGame;
    ASSERT_TRUE(record);
    ASSERT_NE(record.get(), game.MetaGame.get());
    host::TournamentSetInitData(game, 10, 5, 600);
    host::TournamentSetRank(game, 3);
    host::TournamentSetScore(game, Money(4200));
    for (const MetaGame* meta : {game.MetaGame.get(), record.get()}) {
        const bool facade = meta == game.MetaGame.get();
        SCOPED_TRACE(facade ? "facade" : "platform's record");
        EXPECT_EQ(meta->Tournament.MaxSpins, facade ? 0 : 5);
        EXPECT_EQ(meta->Tournament.Lines, facade ? 0 : 10);
        EXPECT_EQ(meta->Tournament.Rank, facade ? 0 : 3);
        EXPECT_EQ(meta->Tournament.Score, facade ? "0" : "4200");
    }
    for (int level = 2; level < 5; ++level) {
        host::PlayerLevelUp(game, level, Money(0), Money(100), Money(10), 0, true);
        host::GameLevelUp(game, level, Money(0), Money(100), Money(10), 0);
    }
    host::ASynchPlayerXPUp(game, 7, Money(50), Money(0), Money(100));
    EXPECT_EQ(record->XP_PACKET.player.levelUps.size(), 3u);
    EXPECT_EQ(record->XP_PACKET.game.levelUps.size(), 3u);
    EXPECT_TRUE(record->Metagame.UnlockAnyGame);
    EXPECT_EQ(record->Metagame.Player.Level, 7);
    EXPECT_THAT(game.MetaGame->XP_PACKET.player.levelUps, IsEmpty());
    EXPECT_EQ(game.MetaGame->Player->Level(), 1);
    EXPECT_EQ(game.MetaGame->Game->Level(), 1);
    EXPECT_FALSE(game.MetaGame->Metagame.UnlockAnyGame);
    EXPECT_EQ(game.MetaGame->Player->AwardCredits(), 0);
}

struct ArchivedRealMoneyTournament : ArchivedRealMoney {
    ArchivedRealMoneyTournament()
        : ArchivedRealMoney([](TestHost& host) {
              host.tournament = true;
              host.SetScene({{"TOURNAMENT_SPIN/X", "1250"},
                             {"TOURNAMENT_SPIN/Y", "330"},
                             {"TOURNAMENT_SPIN/WIDTH", "160"},
                             {"TOURNAMENT_SPIN/HEIGHT", "160"}});
          }) {}
};

// The facade's tournament keeps its start values whatever the host sends: autoplay gets no spins, and the meters show the
// tournament's rank of 0 and no spins left.
TEST_F(ArchivedRealMoneyTournament, TheHostsDataLeavesTheFacadesTournamentAtItsStart) {
    host::TournamentSetInitData(game, 10, 5, 600);
    host::TournamentSetRank(game, 2);
    game.Platform->UI->Ext<PublisherUI>().Autoplay = true;
    Frame();
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 0);
    game.Platform->UI->Render();
    EXPECT_THAT(testHost.log.lines, Not(Contains(testing::StartsWith("Slot.DrawString tournament_MaxSpinsValue"))));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString tournament_RankValue \"0\" 0 0"));
    EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Slot.DrawSprite tournament_Meters")));
    EXPECT_THAT(testHost.log.lines, Not(Contains(testing::StartsWith("Slot.DrawString depositValue"))));
}

// In the bonus the tournament's end of act asks whether the free spin's own awards are all shown and whether its act leads
// on, not the main game's.
TEST_F(ArchivedRealMoneyTournament, InTheBonusTheTournamentsEndOfActReadsTheFreeSpinsRecords) {
    host::TournamentSetInitData(game, 10, 5, 600);
    Spin(1, true);
    game.GameResults["Bonus"].acts.push_back(host::Act{});
    game.BonusUtility->CurrentAct = 1;
    game.Stage = game.BonusStage;
    WinCycle& bonus = *game.BonusStates.winCycle;
    struct Case {
        bool bonusShown, mainShown, sent;
    } cases[] = {{true, false, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonusShown);
        testHost.log.clear();
        game.BonusUtility->allAwardsShown = c.bonusShown;
        main.allAwardsShown = c.mainShown;
        game.sendEndOfActMsg = true;
        Exit(bonus, "winCycle");
        EXPECT_EQ(testHost.log.Starting("SendEndOfActPresentation").size(), c.sent ? 1u : 0u);
    }
}

struct ArchivedRealMoneyInDollars : ArchivedRealMoney {
    // The host's own money format writes a sign before the amount.
    ArchivedRealMoneyInDollars()
        : ArchivedRealMoney([](TestHost& host) {
              host.platform = "TABLET";
              host.moneyPrefix = "$";
          }) {}
};

// The win meter used to hand the money format the host's formatted text, which it read as cents.
TEST_F(ArchivedRealMoneyInDollars, TheMetersShowTheWinInTheCurrencyFromCents) {
    game.RAZ_CURRENCY = "USD";
    Frame();
    main.winMeter = 123456;
    main.credits = 250000;
    testHost.log.clear();
    Frame();
    game.Platform->UI->Render();
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString common_WinValue \"$1,234.56\" 0 0"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString creditValue \"$2,500.00\" 0 0")) << "the tablet's credit meter";
}

}  // namespace
}  // namespace rw::test
