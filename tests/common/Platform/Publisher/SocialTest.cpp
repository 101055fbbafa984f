#include <algorithm>

#include "common/Library/ProgressiveHelper.h"
#include "common/Library/State.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StateTable.h"
#include "common/SystemText.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "tests/common/Platform/Publisher/PublisherFixture.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SocialTest : PublisherTest {
    SocialTest() : PublisherTest("VRX", false) {
        game.MetaGame->Init();
        testHost.log.clear();
        testHost.printed.clear();
    }
    std::vector<std::string> Handshake() const { return testHost.log.Starting("PresentationComplete"); }
    size_t Printed(std::string_view line) const { return std::ranges::count(testHost.printed, line); }
    // A roll-up of this amount is counting.
    void RollingUp(const Money& amount) {
        game.RollupPlayer->index = 1;
        game.RollupPlayer->targetValue = amount;
    }
};

// The bonus flag is an operation of its own: a service may take it without the presentation report, or not at all.
TEST_F(SocialTest, TheBonusFlagGoesOnlyToAServiceThatTakesIt) {
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "FALSE");
    for (const bool takesIt : {true, false}) {
        testHost.log.clear();
        testHost.reportsPresentation = !takesIt;
        testHost.setsBonusFlag = takesIt;
        (*game.MainUtility->PrepStage)(*game.MainUtility, *game.BonusStage);
        EXPECT_EQ(testHost.log.Starting("SetBonusFlag"), takesIt ? std::vector<std::string>{"SetBonusFlag 0"} : std::vector<std::string>{});
    }
}

// The host hears true from the end of the last roll-up until the player starts the next spin, and false while a spin runs.
TEST_F(SocialTest, TheHostHearsWhenTheSpinIsFullyPresented) {
    GiveReels();
    GiveAct("Main", 300);
    State& idle = *game.MainStates.Find("idle");
    State& winCycle = *game.MainStates.winCycle;
    idle.OnStateStart(nullptr);
    idle.OnStateEnd(game.MainStates.Find("wait").get());
    game.MainUtility->allAwardsShown = false;
    winCycle.DeriveNextState("winCycle");
    EXPECT_THAT(Handshake(), ElementsAre("PresentationComplete 1", "PresentationComplete 0", "PresentationComplete 1"));
    testHost.log.clear();
    game.Event->Trigger("RollupPlayerSlam");
    const Ref<State> levelUp = game.Make<State>("levelUp");
    winCycle.OnStateEnd(levelUp.get());
    EXPECT_THAT(Handshake(), IsEmpty()) << "the level-up pop-up is part of the presentation";
    winCycle.OnStateEnd(game.MainStates.Find("wait").get());
    EXPECT_THAT(Handshake(), ElementsAre("PresentationComplete 0"));
}

// A paytable request in the win cycle is taken once the spin has nothing more to show, and dropped while it has.
TEST_F(SocialTest, APaytableRequestWaitsForNothingButIsDroppedWhileTheSpinHasMoreToShow) {
    GiveReels();
    State& winCycle = *game.MainStates.winCycle;
    for (const bool more : {true, false}) {
        GiveAct("Main", 0).nextStageKey = more ? std::optional<std::string>("Bonus") : std::nullopt;
        game.MainUtility->CurrentAct = 1;
        game.MainUtility->allAwardsShown = false;
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        const Ref<State> next = winCycle.DeriveNextState("winCycle");
        ASSERT_TRUE(next) << more;
        EXPECT_EQ(next->Name, more ? "winCycle" : "paytable") << more;
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST) << more;
    }
}

TEST_F(SocialTest, AnActWithMoreToShowIsNotComplete) {
    GiveReels();
    GiveAct("Main", 300).nextStageKey = "Bonus";
    game.MainStates.winCycle->DeriveNextState("winCycle");
    EXPECT_THAT(Handshake(), IsEmpty());
}

// The bar reaches both queued targets at the end of a slammed roll-up: both level-ups apply, their awards add up.
TEST_F(SocialTest, OneRecalculationAppliesEveryLevelUpThatTheExperienceReaches) {
    host::Act& act = GiveAct("Main", 1000);
    act.gameXP = act.playerXP = 250;
    game.GameLevelUp(2, 100, 200, 500, 5);
    game.GameLevelUp(3, 200, 300, 700, 0);
    RollingUp(1000);
    game.MetaGame->RollupStart(1000);
    game.RollupPlayer->Slam();
    const MetaGame& meta = *game.MetaGame;
    EXPECT_EQ(meta.Game->Level(), 3);
    EXPECT_EQ(meta.Game->AwardCredits(), 1200);
    EXPECT_EQ(meta.Game->AwardSpins(), 5);
    EXPECT_EQ(meta.Game->LevelUpsThisAct(), 2);
    EXPECT_TRUE(meta.Game->AdvancedDuringThisAct());
    EXPECT_TRUE(game.DELAY_TRANSITION);
    EXPECT_EQ(Printed("game XP meter DING!1"), 1);
    EXPECT_EQ(Printed("game XP meter DING!0"), 1);
    EXPECT_FALSE(game.MainUtility->finishAct->PlatformCanGoToNextAct()) << "the act waits for the level-up state";
    game.MetaGame->LevelUpStart();
    game.MetaGame->LevelUpEnd();
    EXPECT_FALSE(game.DELAY_TRANSITION);
    EXPECT_EQ(meta.Game->AwardCredits(), 0);
    EXPECT_TRUE(game.MainUtility->finishAct->PlatformCanGoToNextAct());
}

TEST_F(SocialTest, ATargetPassedWithoutAQueuedLevelUpSynchronisesFromTheAct) {
    host::Act& act = GiveAct("Main", 100);
    act.playerXP = 150;
    act.playerXPPrev = 100;
    act.playerXPNext = 200;
    act.playerLV = 2;
    game.MetaGame->RECALCULATE_PLAYER_XP_METER(150);
    const MetaGame& meta = *game.MetaGame;
    EXPECT_EQ(meta.Player->Level(), 2);
    EXPECT_FALSE(meta.Player->AdvancedDuringThisAct()) << "no pop-up follows a synchronisation";
    EXPECT_EQ(*meta.XP_PACKET.player.nextLevelXP, 200);
    EXPECT_EQ(Printed("<!> synchronizing player XP..."), 1);
    EXPECT_EQ(Printed("    prev / curr / next: 100 / 150 / 200"), 1);
}

TEST_F(SocialTest, TheBarsFollowTheRollupAndClampAtTheirBounds) {
    host::Act& act = GiveAct("Main", 100);
    act.gameXP = act.playerXP = 50;
    RollingUp(100);
    game.MetaGame->RollupStart(100);
    game.RollupPlayer->Slam();
    game.MetaGame->Update();
    EXPECT_EQ(game.MetaGame->Game->XPLambda(), 0.5) << "without a running roll-up the bar stands at its target";
    game.MetaGame->XP_PACKET.game.nextLevelXP = 0;
    game.MetaGame->XP_PACKET.game.prevLevelXP = 0;
    game.MetaGame->Update();
    EXPECT_EQ(game.MetaGame->Game->XPLambda(), 0) << "equal bounds show an empty bar";
}

// With a level-up state to show it, a big win interrupts the main win cycle once a spin; a bonus total gets the plain form
// from the lower threshold and the big-win form from the higher one.
// The spin button animates the first act of a spin where it has the movie, and stays as it is where it has none; a hold shows
// its down art at once, cuts the animation and starts the hold that arms autoplay.
TEST_F(SocialTest, TheSpinButtonAnimatesANewSpinUntilItsMovieIsDone) {
    PlatformUI& ui = *game.Platform->UI;
    const auto spinArt = [this] {
        std::vector<std::string> art;
        for (const std::string& line : testHost.log.lines)
            if (line.starts_with("Slot.Draw") && line.find("common_Spin") != line.npos) art.push_back(line);
        testHost.log.clear();
        return art;
    };
    game.MainUtility->CurrentAct = 1;
    game.Event->Trigger("SpinStateStarted");
    ui.Ext<MobileUI>().DrawSpinButton();
    EXPECT_THAT(spinArt(), IsEmpty()) << "the missing animation takes the button's frame and is done";
    ui.Ext<MobileUI>().DrawSpinButton();
    EXPECT_THAT(spinArt(), ElementsAre("Slot.DrawSprite common_Spin 100 100 61"));
    testHost.slot.movies.insert("common_SpinAnimation");
    game.Event->Trigger("SpinStateStarted");
    ui.Ext<MobileUI>().DrawSpinButton();
    ui.Ext<MobileUI>().DrawSpinButton();
    EXPECT_THAT(spinArt(), ElementsAre("Slot.DrawMovie common_SpinAnimation", "Slot.DrawMovie common_SpinAnimation"));
    testHost.mouse = {125, 125};
    testHost.buttonsHeld = {MOUSE_LEFT};
    testHost.now = 5;
    ui.Ext<MobileUI>().DrawSpinButton();
    EXPECT_THAT(spinArt(), ElementsAre("Slot.DrawSprite common_SpinDown 100 100 61"));
    EXPECT_EQ(game.Autoplay->TimeOfButtonPress, 5);
    testHost.buttonsHeld.clear();
    ui.Ext<MobileUI>().DrawSpinButton();
    EXPECT_THAT(spinArt(), ElementsAre("Slot.DrawSprite common_Spin 100 100 61")) << "the hold cut the animation";
}

// A win of nothing starts no roll-up and moves no experience.
TEST_F(SocialTest, ARollupOfNothingStartsNothing) {
    host::Act& act = GiveAct("Main", 0);
    act.gameXP = act.playerXP = 400;
    const std::optional<Money> before = game.MetaGame->XP_PACKET.game.currentXP;
    game.RollupPlayer->Start(0, 100, std::nullopt);
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    EXPECT_EQ(game.MetaGame->XP_PACKET.game.currentXP, before);
}

// The sparkles at the bars' ends run with a roll-up and for a second after its end.
TEST_F(SocialTest, TheSparklesOutlastTheRollupByASecond) {
    testHost.slot.movies.insert("common_XPSparkle");
    game.RollupPlayer->slamTime = 10;
    for (const auto& [now, sparkles] : {std::pair{10.9, 2}, std::pair{11.5, 0}}) {
        testHost.now = now;
        testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawMetagame();
        EXPECT_EQ(std::ranges::count(testHost.log.lines, "Slot.DrawMovie common_XPSparkle"), sparkles) << now;
    }
}

// Each level font draws its level; each label font draws nothing and shows PLAYER_LEVEL, set just before it.
TEST_F(SocialTest, TheLevelsAreDrawnBesideTheBarsEachBeforeItsLabel) {
    game.MetaGame->Metagame.Game.Level = 1234;
    game.MetaGame->Metagame.Player.Level = 7;
    game.Platform->UI->Ext<MobileUI>().DrawMetagame();
    std::vector<std::string> levels;
    for (const std::string& line : testHost.log.lines)
        if (line.find("LEVEL") != line.npos || line.find("Level") != line.npos) levels.push_back(line);
    EXPECT_THAT(levels,
                ElementsAre("Slot.SetVarValue PLAYER_LEVEL 1,234", "Slot.DrawString common_GameLevel \"1,234\" 906 864",
                            "Slot.DrawString common_GameLevelLabel \"\" 0 0", "Slot.SetVarValue PLAYER_LEVEL 7",
                            "Slot.DrawString common_PlayerLevel \"7\" 406 864", "Slot.DrawString common_PlayerLevelLabel \"\" 0 0"));
}

struct PopupTest : SocialTest {
    PopupTest() {
        const Ref<State> levelUp = game.Make<State>("levelUp");
        game.MainStates.Add(levelUp);
        popup = LevelUpPopups(game);
        popup->BigWinThreshold = 15;
        popup->BonusWinThreshold = 5;
        GiveReels();
    }
    LevelUpPopup* popup = nullptr;
};

TEST_F(PopupTest, ABigWinIsShownOnceASpin) {
    GiveAct("Main", 2000);
    game.MainUtility->parseAwards->ComputeWin = [](ParseAwards&) { return Money(2000); };
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.HandleLevelUp("winCycle"), "levelUp");
    EXPECT_TRUE(popup->showBigWinPopup);
    EXPECT_TRUE(popup->IsBigWin);
    EXPECT_EQ(popup->BigWinAmount, 2000);
    popup->BigWinPopupDone = true;
    EXPECT_EQ(winCycle.HandleLevelUp("winCycle"), "winCycle");
    popup->BigWinPopupDone = false;
    game.MainUtility->OnBetLevelChange(2);
    EXPECT_TRUE(popup->BigWinPopupDone) << "a bet change suppresses the spin's pop-up";
}

// The level-up roads ask the facade's getters, which a later layer may replace, not the record behind them.
TEST_F(PopupTest, ALevelUpIsWhatTheFacadesGettersReport) {
    GiveAct("Main", 100);
    game.MainUtility->parseAwards->ComputeWin = [](ParseAwards&) { return Money(100); };
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.MetaGame->Player->AdvancedDuringThisAct = [](MetaGameMeter&) { return true; };
    EXPECT_FALSE(game.MainUtility->finishAct->PlatformCanGoToNextAct());
    EXPECT_EQ(winCycle.HandleLevelUp("winCycle"), "levelUp");
    game.MetaGame->Player->AdvancedDuringThisAct = [](MetaGameMeter&) { return false; };
    game.MetaGame->Metagame.Game.AdvancedDuringThisAct = true;
    game.MetaGame->Game->AdvancedDuringThisAct = [](MetaGameMeter&) { return false; };
    EXPECT_TRUE(game.MainUtility->finishAct->PlatformCanGoToNextAct());
    EXPECT_EQ(winCycle.HandleLevelUp("winCycle"), "winCycle");
}

TEST_F(PopupTest, ABonusTotalGetsItsFormByItsThreshold) {
    GiveAct("Main", 0);
    game.MainUtility->returnFromBonus = true;
    State& after = *game.MainStates.returnFromBonusWinCycle;
    struct Case {
        Money total;
        bool shown, big;
    };
    for (const Case& c : {Case{400, false, false}, Case{800, true, false}, Case{1500, true, true}}) {
        popup->showBigWinPopup = false;
        game.BonusUtility->winMeter = c.total;
        const Ref<State> next = after.DeriveNextState(after.Name);
        EXPECT_EQ(next && next->Name == "levelUp", c.shown) << c.total;
        EXPECT_EQ(popup->showBigWinPopup, c.shown) << c.total;
        if (c.shown) {
            EXPECT_EQ(popup->IsBigWin, c.big) << c.total;
        }
        game.CurrentMainState = game.MainStates.returnFromBonusWinCycle;
    }
}

// Additional credits count up over 1.5 s from what the meter shows, with the input held, then the host's syncs count again.
TEST_F(SocialTest, AdditionalCreditsCountUpFromTheShownCredits) {
    game.MainUtility->credits = 1500;
    game.Platform->UI->Ext<MobileUI>().Credits = 1000;
    game.NOT_SYNC_CREDITS = true;
    game.Event->TriggerDelayedEvent("RollupAdditionalCredits", true, 0, true, "300");
    testHost.now = 0.01;
    game.Event->Update();
    EXPECT_FALSE(game.Platform->Input->IsEnabled());
    testHost.now = 0.76;
    game.Event->Update();
    EXPECT_EQ(game.MainUtility->credits, 1150);
    testHost.now = 1.62;
    game.Event->Update();
    EXPECT_EQ(game.MainUtility->credits, 1300);
    EXPECT_TRUE(game.Platform->Input->IsEnabled());
    EXPECT_FALSE(game.NOT_SYNC_CREDITS);
    game.MainUtility->credits = 2000;
    testHost.now = 2;
    game.Event->Update();
    EXPECT_EQ(game.MainUtility->credits, 2000) << "the count-up is over";
}

// The running copy of the jackpot's shadow state, whichever came first: the publisher's load or the boot that installs it.
State& ProgressiveState(Game& game) {
    const Ref<State> installed = game.MainStates.Find("Progressive");
    return installed ? *installed : game.ShadowStates.at("Progressive")->As<State>();
}

// A jackpot won without line awards leads from its presentation straight to the level-up pop-ups; with line awards the win
// cycle takes them, and a presentation that goes on stays.
TEST_F(SocialTest, AJackpotWithoutLineAwardsLeadsStraightToTheLevelUp) {
    GiveReels();
    game.MainStates.Add(game.Make<State>("levelUp"));
    host::Act& act = GiveAct("Main", 0);
    State& jackpot = ProgressiveState(game);
    MetaGame& meta = *game.MetaGame;
    struct Case {
        bool advanced, awards;
        std::string_view proposed, next;
    };
    for (const Case& c : {Case{true, false, "winCycle", "levelUp"}, Case{true, false, "Progressive", "Progressive"},
                          Case{true, true, "winCycle", "winCycle"}, Case{false, false, "winCycle", "winCycle"}}) {
        meta.Metagame.Player.AdvancedDuringThisAct = c.advanced;
        act.awards.clear();
        if (c.awards) act.awards.push_back({});
        const Ref<State> next = jackpot.DeriveNextState(c.proposed);
        ASSERT_TRUE(next) << c.proposed;
        EXPECT_EQ(next->Name, c.next) << c.advanced << c.awards << " " << c.proposed;
    }
}

// The jackpot's share of the act's experience moves first; the line wins' roll-up then moves the rest.
TEST_F(SocialTest, AJackpotsRollupMovesTheBarsByItsShare) {
    host::Act& act = GiveAct("Main", 1000);
    act.JackpotCreditsValue = 3000;
    act.gameXP = act.playerXP = 400;
    XPTargets& bar = game.MetaGame->XP_PACKET.game;
    bar.nextLevelXP = 10000;
    game.ProgressiveHelper->ProgressiveRollupStart(3000);
    EXPECT_EQ(bar.curActXP, 300) << "three quarters of the act's win is the jackpot";
    EXPECT_EQ(*bar.currentXP, 225) << "and three quarters of the act's whole win rolls up now";
    game.ProgressiveHelper->ProgressiveRollupSlam(false);
    RollingUp(1000);
    game.MetaGame->RollupStart(1000);
    EXPECT_EQ(*bar.currentXP, 325);
}

struct TournamentTest : PublisherTest {
    TournamentTest() : PublisherTest("VRX", false, true) {}
};

// In a tournament the experience was never read from the host and the bars stay absent; only a jackpot's roll-up still moves
// the targets, by its share.
TEST_F(TournamentTest, OnlyAJackpotMovesTheTargetsAndTheBarsStayAbsent) {
    host::Act& act = GiveAct("Main", 1000);
    act.gameXP = act.playerXP = 400;
    act.JackpotCreditsValue = 3000;
    MetaGame& meta = *game.MetaGame;
    meta.Init();
    meta.RollupStart(1000);
    EXPECT_FALSE(meta.XP_PACKET.game.currentXP) << "a line win's roll-up moves nothing";
    game.ProgressiveHelper->ProgressiveRollupStart(3000);
    EXPECT_EQ(meta.XP_PACKET.game.curActXP, 300);
    EXPECT_EQ(*meta.XP_PACKET.player.currentXP, 225);
    meta.Update();
    EXPECT_FALSE(meta.Metagame.Game.XPLambda);
    EXPECT_FALSE(meta.Metagame.Player.XPLambda);
}

// A tournament's bet message names the lines, ways or symbols played (those of the first reel's column on every reel), and no bet.
TEST_F(TournamentTest, TheBetMessageNamesWhatIsPlayedAndNoBet) {
    testHost.reelRows = {4};
    struct Case {
        std::string_view flags, key, variable;
    };
    for (const Case& c : {Case{"", "InGame.PlayingNLinesNoBet", "PAYLINES"}, Case{"Ways", "InGame.PlayingNWaysNoBet", "WAYS"},
                          Case{"GroupPays", "InGame.PlayingSymbolsNoBet", "SYMBOLS"}}) {
        testHost.mathFlags["Main"] = std::string(c.flags);
        testHost.log.clear();
        EXPECT_EQ(game.SystemText->BetMessage(), c.key) << c.flags;
        const int count = c.flags == "GroupPays" ? 5 * 4 : game.MainUtility->GetNumberOfLines();
        std::vector<std::string> variables;
        for (const std::string& line : testHost.log.lines)
            if (line.find(".SetVarValue ") != line.npos) variables.push_back(line.substr(line.find(".SetVarValue ") + 13));
        EXPECT_THAT(variables, ElementsAre(Cat(c.variable, " ", count))) << c.flags;
    }
}

// A tournament's bonus total in the transitions is the host's money text; its bonus exit measures it against the tournament's bet.
TEST_F(TournamentTest, TheBonusTotalIsTheHostsMoneyTextAndMeasuredAgainstTheTournamentBet) {
    testHost.moneyPrefix = "host:";
    EXPECT_EQ(game.Transition->GetMathscreenString(Money(123456)), "host:123456");
    testHost.tournamentBet = 5000;
    game.Stage = game.BonusStage;
    game.BonusUtility->winMeter = game.host.metaGame->GetTournamentBet();
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), game.Transition->Lookup->BonusCompleteMovie);
    game.BonusUtility->winMeter += 1;
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), game.Transition->Lookup->MathScreenMovie);
}

TEST_F(TournamentTest, TheBudgetEndsTheTournamentAndTheEndOfActGoesOnce) {
    game.TournamentSetInitData(10, 1, 60);
    EXPECT_NE((*game.MainUtility->newBet)(), "invalid");
    EXPECT_EQ(game.MetaGame->Tournament.MaxSpins, 0);
    EXPECT_TRUE(game.sendEndOfActMsg);
    EXPECT_EQ((*game.MainUtility->newBet)(), "invalid") << "no spin is left";
    EXPECT_THAT(testHost.log.Starting("SendEndOfActPresentation"), testing::SizeIs(1));
    testHost.now = 0.2;
    game.specialFunction->Update();
    EXPECT_THAT(testHost.log.Starting("ExitTournament"), testing::SizeIs(1));
}

// Held long enough and let go, the spin button starts autoplay for the tournament's spins left.
TEST_F(TournamentTest, AHeldSpinButtonArmsAutoplayForTheSpinsLeft) {
    game.TournamentSetInitData(10, 4, 60);
    Autoplay& autoplay = *game.Autoplay;
    autoplay.TimeOfButtonPress = 1;
    testHost.now = 1 + autoplay.TimeNeededToActivate + 0.1;
    ArmAutoplayByHold(game);
    EXPECT_EQ(autoplay.SpinsRemaining, 4);
    EXPECT_EQ(autoplay.TimeOfButtonPress, -1);
}

TEST_F(TournamentTest, TheIdleStateAsksForTheEndALittleLater) {
    GiveReels();
    State& idle = *game.MainStates.Find("idle");
    idle.DeriveNextState("idle");
    testHost.now = 0.5;
    game.specialFunction->Update();
    EXPECT_THAT(testHost.log.Starting("ExitTournament"), IsEmpty());
    testHost.now = 1.1;
    game.specialFunction->Update();
    EXPECT_THAT(testHost.log.Starting("ExitTournament"), testing::SizeIs(1));
}

// The earliest end asked for wins, and the host hears of the end once, whatever is asked later.
TEST_F(TournamentTest, TheEarliestEndWinsAndTheExitComesOnce) {
    struct Case {
        double second, exitAt;
    };
    for (const auto& [second, exitAt] : {Case{1, 2}, Case{5, 3}}) {
        PublisherHost other("VRX", false, true);
        std::unique_ptr<Game> owned = host::LoadGame(other.testHost.host, {.layers = {{"common"}}});
        Game& game = *owned;
        TestHost& host = other.testHost;
        host.now = 10;
        StartEndOfTournament(game, 3);
        host.now = 11;
        StartEndOfTournament(game, second);
        for (double now = 11; now <= 16; now += 0.25) {
            host.now = now;
            game.specialFunction->Update();
            if (!host.log.Starting("ExitTournament").empty()) {
                EXPECT_GT(now, 10 + exitAt) << second;
                EXPECT_LE(now, 10 + exitAt + 0.25) << second;
                break;
            }
        }
        StartEndOfTournament(game, 0.1);
        host.now = 20;
        game.specialFunction->Update();
        EXPECT_THAT(host.log.Starting("ExitTournament"), testing::SizeIs(1)) << second;
    }
}

}  // namespace
}  // namespace rw::test
