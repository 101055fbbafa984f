#include <algorithm>
#include <deque>
#include <numeric>

#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/Library/TumbleReel.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StateTable.h"
#include "common/SystemText.h"
#include "tests/common/Library/DeveloperHost.h"
#include "tests/common/Platform/Publisher/PublisherFixture.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The roll-up tiers of the tests: a win below the bet rolls up for 2.5 s, one of the bet for 1.5 s.
void GiveRollupLayout(Game& game, TestHost& testHost) {
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 2);
    game.LYT.Set("ROLLUP.Main.ROLLUP_1", 1);
    game.LYT.Set("ROLLUP.Main.TERM_OFFSET", 0.5);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 20);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 4);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.5);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    game.LYT.Set("SPINNER.DURATION", 1.2);
    for (const char* sound : {"Rollup1", "Rollup2"}) testHost.main.sounds.insert(sound);
    testHost.main.soundDurations["Rollup1"] = 3;
    testHost.main.soundDurations["Rollup2"] = 2;
}

struct RazTest : PublisherTest {
    RazTest() : PublisherTest("RAZ", false) {}
};

// Every format of the real-money meters: the amount as a number, a text or a big number; each currency with the real signs and
// with the letters of the meters' fonts; and the web build on a host that does not declare real money, which drops the cents.
TEST(RealMoneyFormatTest, TheCurrencyFormatsAsATable) {
    struct Row {
        Amount amount;
        std::string_view none, usd, euroSign, euroLetter, poundSign, poundLetter, webWithoutRealMoney;
    };
    const Row rows[] = {
        {0, "0.00", "$0.00", "\u20AC0.00", "u0.00", "\u00A30.00", "p0.00", "$0"},
        {5, "0.05", "$0.05", "\u20AC0.05", "u0.05", "\u00A30.05", "p0.05", "$0"},
        {10, "0.10", "$0.10", "\u20AC0.10", "u0.10", "\u00A30.10", "p0.10", "$0"},
        {99, "0.99", "$0.99", "\u20AC0.99", "u0.99", "\u00A30.99", "p0.99", "$0"},
        {100, "1.00", "$1.00", "\u20AC1.00", "u1.00", "\u00A31.00", "p1.00", "$1"},
        {199, "1.99", "$1.99", "\u20AC1.99", "u1.99", "\u00A31.99", "p1.99", "$1"},
        {250, "2.50", "$2.50", "\u20AC2.50", "u2.50", "\u00A32.50", "p2.50", "$2"},
        {"250", "2.50", "$2.50", "\u20AC2.50", "u2.50", "\u00A32.50", "p2.50", "$2"},
        {4567.9, "45.67", "$45.67", "\u20AC45.67", "u45.67", "\u00A345.67", "p45.67", "$45"},
        {987654, "9,876.54", "$9,876.54", "\u20AC9,876.54", "u9,876.54", "\u00A39,876.54", "p9,876.54", "$9,876"},
        {Money(987654), "9,876.54", "$9,876.54", "\u20AC9,876.54", "u9,876.54", "\u00A39,876.54", "p9,876.54", "$9,876"},
        {100000000, "1,000,000.00", "$1,000,000.00", "\u20AC1,000,000.00", "u1,000,000.00", "\u00A31,000,000.00", "p1,000,000.00",
         "$1,000,000"},
    };
    PublisherHost raz("RAZ", false), web("OMRA_EMSCRIPTEN", false), realWeb("OMRA_EMSCRIPTEN", false);
    realWeb.testHost.raz = true;
    const std::unique_ptr<Game> razGame = host::LoadGame(raz.testHost.host, {.layers = {{"common"}}});
    const std::unique_ptr<Game> webGame = host::LoadGame(web.testHost.host, {.layers = {{"common"}}});
    const std::unique_ptr<Game> realWebGame = host::LoadGame(realWeb.testHost.host, {.layers = {{"common"}}});
    const auto format = [](Game& game, const Amount& amount, std::string_view currency, bool signs) {
        game.RAZ_CURRENCY = std::string(currency);
        return game.MONETARY_FORMAT(amount, signs);
    };
    for (const Row& row : rows) {
        const std::string amount = row.amount.Written();
        for (Game* game : {razGame.get(), realWebGame.get()}) {
            for (const bool signs : {false, true}) {
                EXPECT_EQ(format(*game, row.amount, "", signs), row.none) << amount;
                EXPECT_EQ(format(*game, row.amount, "CHF", signs), row.none) << amount << ": an unknown code shows no sign";
                EXPECT_EQ(format(*game, row.amount, "USD", signs), row.usd) << amount;
            }
            EXPECT_EQ(format(*game, row.amount, "EUR", true), row.euroSign) << amount;
            EXPECT_EQ(format(*game, row.amount, "EUR", false), row.euroLetter) << amount;
            EXPECT_EQ(format(*game, row.amount, "GBP", true), row.poundSign) << amount;
            EXPECT_EQ(format(*game, row.amount, "GBP", false), row.poundLetter) << amount;
        }
        EXPECT_EQ(format(*webGame, row.amount, "USD", false), row.webWithoutRealMoney) << amount;
    }
    for (Game* game : {razGame.get(), webGame.get()}) EXPECT_FALSE(game->IS_MONETARY()) << "the framework's own money display is off";
    // Formats that call the money format by name take the real-money text as their base.
    razGame->RAZ_CURRENCY = "USD";
    EXPECT_EQ(razGame->SHORTNUM_FORMAT(987654321), "$9,876K");
    EXPECT_EQ(razGame->SHORTNUM_FORMAT(98765432100), "$987M");
    EXPECT_EQ(razGame->SHORTNUM_FORMAT(987654), "$9,876.54");
}

// The bet leaves the meter on the frame that ends the wait with the host no longer awaited and nothing on screen: with the
// answer, after a reconnection, an ignored error, an answer without results, or an error whose time is up.
TEST_F(RazTest, TheWaitTakesTheBetWithTheAnswerButNeverBelowZeroNorForARefusal) {
    // The phone's meter panel draws its backing on the experience bars' layer.
    game.LYT.Set("LAYERS.XPMeter", 81);
    State& self = *game.MainStates.Find("wait");
    game.Platform->UI->Update();
    struct Case {
        Money credits;
        std::optional<std::string> error;
        bool waiting = false, refused = false, results = true;
        // The credits that a developer replay starts from.
        std::optional<Money> replay;
        // Seconds since the wait began.
        double waited = 0;
        Money shown;
    };
    const std::string failed = "The server did not answer";
    for (const Case& c :
         {Case{.credits = 500, .shown = 400}, Case{.credits = 100, .shown = 0}, Case{.credits = 50, .shown = 50},
          Case{.credits = 500, .waiting = true, .shown = 500}, Case{.credits = 500, .error = "SERVER_RECONNECTED", .shown = 400},
          Case{.credits = 500, .error = "RELEASE MODE ERROR. IGNORE", .shown = 500}, Case{.credits = 500, .results = false, .shown = 500},
          Case{.credits = 500, .error = failed, .waited = 5, .shown = 500},
          Case{.credits = 500, .error = failed, .waited = 11, .shown = 500}, Case{.credits = 500, .refused = true, .shown = 500},
          // An error of empty text keeps the wait, with nothing to show: no bet until the wait ends.
          Case{.credits = 500, .error = "", .waited = 5, .shown = 500},
          // A replay's answer sets the meter to its credits less the bet, once.
          Case{.credits = 500, .replay = 800, .shown = 700}}) {
        game.GameResults.clear();
        if (c.results) GiveAct("Main", 0);
        game.MainUtility->credits = c.credits;
        game.SERVER_ERROR_MESSAGE = c.error;
        game.WAIT_FOR_SERVER_RESPONSE = c.waiting;
        game.NOT_ENOUGH_CASH = c.refused;
        game.REPLAY_START_CREDITS = c.replay;
        game.CurrentMainState = game.MainStates.Find("wait");
        game.MainUtility->timer = testHost.now - c.waited;
        self();
        EXPECT_EQ(game.MainUtility->credits, c.shown)
            << c.credits << " " << c.error.value_or("") << " after " << c.waited << " s" << (c.refused ? ", refused" : "");
    }
    GiveAct("Main", 0);
    game.Stage = game.BonusStage;
    GiveAct("Bonus", 0);
    game.BonusUtility->credits = 500;
    self();
    EXPECT_EQ(game.BonusUtility->credits, 500) << "a free spin that waits for the host costs nothing";
}

TEST_F(RazTest, SpinsReportNothingButTheirStartAndEnd) {
    RecordingBridge recorder{testHost.log};
    testHost.host.bridge = &recorder;
    GiveRollupLayout(game, testHost);
    GiveAct("Main", 50).playerXP = 100;
    game.Event->Trigger("SpinStateStarted");
    game.RollupPlayer->Start(50, 100, std::nullopt);
    game.Event->Trigger("SpinStateEnded");
    game.RollupPlayer->Slam();
    EXPECT_THAT(Bridge(), ElementsAre("Bridge OnSpinStart", "Bridge OnSpinEnd"));
    EXPECT_EQ(game.MetaGame->Player->AwardCredits(), 0);
    EXPECT_EQ(game.Slot->GetGameXP(), 1) << "the experience getters answer 1 without the host";
}

// On a bridged build the layout's buttons are the host's, those of the pop-ups too; the gaffe area stays the player's.
TEST_F(RazTest, WithTheBridgeOnlyTheHostPressesTheButtons) {
    const MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    const Area& gaffe = touch.gaffeButton;
    const std::tuple<const Area*, double, std::string_view> buttons[] = {{&touch.spinButton, 125, "SPIN"},
                                                                         {&touch.shareButton, 425, "SHARE_BUTTON"},
                                                                         {&touch.bigWinCloseButton, 525, "BIGWIN_CLOSE_BUTTON"}};
    for (const auto& [button, x, tag] : buttons) {
        testHost.host.bridge = nullptr;
        Release(x, 125);
        EXPECT_TRUE(game.ButtonPressed(button)) << tag << ": without the bridge a tap counts";
        testHost.host.bridge = &bridge;
        EXPECT_FALSE(game.ButtonPressed(button)) << tag;
        game.PRESSED_BUTTON = std::string(tag);
        EXPECT_TRUE(game.ButtonPressed(button)) << tag;
        game.PRESSED_BUTTON.clear();
    }
    Release(325, 125);
    EXPECT_TRUE(game.ButtonPressed(&gaffe));
}

// RAZ's win cycle asks the meta-game's meters whether a level advanced during the act: its own never say so, but a layer that
// answers for them takes the cycle to the level-up state, the winning loop silenced.
TEST_F(RazTest, TheWinCycleAsksTheMetersWhetherALevelAdvanced) {
    GiveReels();
    GiveAct("Main", 100);
    game.MainStates.Add(game.Make<State>("levelUp"));
    game.MainUtility->allAwardsShown = false;
    game.MainUtility->highestWin = 3;
    WinCycle& winCycle = *game.MainStates.winCycle;
    const std::string loop = winCycle.GetLoopSoundForSymbolType(3);
    testHost.main.sounds.insert(loop);
    testHost.main.playing.insert(loop);
    Ref<State> next = winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(next ? next->Name : "", "winCycle");
    game.MetaGame->Player->AdvancedDuringThisAct = [](MetaGameMeter&) { return true; };
    next = winCycle.DeriveNextState("winCycle");
    EXPECT_EQ(next ? next->Name : "", "levelUp");
    EXPECT_FALSE(testHost.main.playing.contains(loop));
}

// The host draws buttons, labels and backgrounds; the layer only the values, centred on the places the layout gives them.
TEST_F(RazTest, OnlyTheMeterValuesAreDrawnCentredOnTheirPlaces) {
    game.RAZ_CURRENCY = "EUR";
    game.MainUtility->credits = 987654;
    game.Platform->UI->Ext<MobileUI>().Credits = 987654;
    game.Platform->UI->Ext<MobileUI>().DrawUserInterface("");
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString depositValue"), ElementsAre("Slot.DrawString depositValue \"\u20AC9,876.54\" 0 0"));
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString creditValue"), IsEmpty()) << "a phone shows the credits once";
    for (const char* value : {"depositValue", "common_WinValue", "common_BetValue", "common_PerLineValue", "common_LinesValue"})
        EXPECT_EQ(testHost.slot.alignments[value], host::Align::VCenter) << value;
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString fg_"), IsEmpty()) << "the free-games texts belong to the bonus";
    // The same drawing stands under RAZ's own name, for later layers.
    testHost.log.clear();
    game.Platform->UI->Ext<PublisherUI>().DrawUserInterfaceRAZ("");
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString depositValue"), ElementsAre("Slot.DrawString depositValue \"\u20AC9,876.54\" 0 0"));
    // The wide backdrop goes under the platform's background, on the layer asked for.
    testHost.log.clear();
    game.Platform->UI->DrawAppBackground(7);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), testing::Contains("Slot.DrawSprite WidescreenBackground 0 0 7"));
}

TEST_F(RazTest, TheReelAreaStaysUnroundedAndTheLayoutLearnsIt) {
    Settings& settings = *game.Settings2;
    settings.reelStripStart = {10.5, 20.25};
    settings.symbolWidth = 100.5;
    settings.symbolHeight = 80.5;
    settings.dividerWidth = settings.dividerHeight = 2;
    game.Platform->Settings->Reload(false);
    EXPECT_EQ(testHost.SceneValue("REEL_AREA", "X"), "10.5");
    EXPECT_EQ(testHost.SceneValue("REEL_AREA", "WIDTH"), "510.5");
    EXPECT_EQ(testHost.SceneValue("REEL_AREA", "HEIGHT"), "245.5");
    settings.symbolWidth = 90.25;
    PlatformSettings& platform = *game.Platform->Settings;
    platform.Ext<MobileSettings>().MOBILE_RELOAD_SETTINGS(platform, false);
    EXPECT_EQ(testHost.SceneValue("REEL_AREA", "WIDTH"), "459.25") << "the reload that games call directly is this layer's too";
    settings.symbolWidth = 80.75;
    platform.ConfigureReelArea();
    EXPECT_EQ(testHost.SceneValue("REEL_AREA", "WIDTH"), "411.75") << "so is the reel area that games configure themselves";
    EXPECT_EQ(platform.reelArea.width, 411.75);
}

// The interface copies the host's currency code as it starts, and a copied code chooses the real signs, the empty one too:
// the host may change its code later, and the per-line value and the messages then show the new currency's sign.
TEST_F(RazTest, TheHostsCurrencyCodeChoosesTheRealSignsEvenWhereItWasEmpty) {
    game.LYT.Set("LAYERS.XPMeter", 81);
    game.Platform->UI->Update();
    game.RAZ_CURRENCY = "EUR";
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    EXPECT_EQ(ui.BetOptionFormatter(250, ui.CurrencyAbbrev), "\u20AC2.50");
    EXPECT_EQ(game.SystemText->MoneyFormatFunc(Money(250), ui.CurrencyAbbrev), "\u20AC2.50");
}

struct TalvoTest : PublisherTest {
    TalvoTest() : PublisherTest("TALVO", true) {
        GiveRollupLayout(game, testHost);
        game.MetaGame->Init();
        testHost.log.clear();
        testHost.printed.clear();
    }
    double SpinDuration() { return game.MainStates.spin->GetSpinDuration(); }
};

TEST_F(TalvoTest, AWinBelowTheBetReportsItsRollupAfterTheSpinEnds) {
    // A quarter of the act's win rolls up here: a quarter of its experience moves.
    host::Act& act = GiveAct("Main", 200);
    act.playerXP = act.gameXP = 100;
    game.AddBetExp(5);
    game.Event->Trigger("SpinStateStarted");
    game.RollupPlayer->Start(50, 100, std::nullopt);
    game.Event->Trigger("SpinStateEnded");
    game.RollupPlayer->Slam();
    EXPECT_THAT(Bridge(), ElementsAre("Bridge OnSpinStart",
                                      fmt::format("Bridge OnExpRollupStart {} \"5\" \"5\" 1 1 \"0\" \"0\" 1 1", NumberText(SpinDuration())),
                                      "Bridge OnSpinEnd", "Bridge OnRollupStart 2.5",
                                      "Bridge OnExpRollupStart 2.5 \"25\" \"30\" 1 1 \"25\" \"25\" 1 1", "Bridge OnRollupEnd"));
    EXPECT_FALSE(game.MetaGame->XP_PACKET.player.betXP) << "the pending bet experience is spent";
}

TEST_F(TalvoTest, AWinOfTheBetReportsItsRollupWhenItStartsAndTheLastSyncsTheFinalExperience) {
    host::Act& act = GiveAct("Main", 100);
    act.playerXP = act.gameXP = 30;
    game.InitRollupTracking(100, 77, 88);
    game.Event->Trigger("SpinStateStarted");
    game.RollupPlayer->Start(100, 100, std::nullopt);
    const std::string duration = NumberText(game.RollupPlayer->targetTime - game.RollupPlayer->startTime);
    game.Event->Trigger("SpinStateEnded");
    EXPECT_THAT(Bridge(),
                ElementsAre("Bridge OnSpinStart", Cat("Bridge OnRollupStart ", duration),
                            Cat("Bridge OnExpRollupStart ", duration, " \"77\" \"77\" 1 1 \"88\" \"88\" 1 1"), "Bridge OnSpinEnd"));
}

// Free spins are reported like main spins; back in the main stage a big bonus total goes to the bridge once.
TEST_F(TalvoTest, ABonusReportsItsSpinsAndItsTotal) {
    GiveReels();
    game.Stage = game.BonusStage;
    GiveAct("Bonus", 0);
    game.Event->Trigger("SpinStateStarted");
    game.Event->Trigger("SpinStateEnded");
    game.Stage = game.MainStage;
    GiveAct("Main", 0);
    game.MainUtility->returnFromBonus = true;
    game.BonusUtility->winMeter = 3000;
    State& after = *game.MainStates.returnFromBonusWinCycle;
    after.OnStateStart(game.MainStates.Find("returnFromBonus").get());
    after.DeriveNextState(after.Name);
    after.DeriveNextState(after.Name);
    EXPECT_THAT(Bridge(), ElementsAre("Bridge OnSpinStart", "Bridge OnSpinEnd", "Bridge OnBigBonusWinPopup 100 \"3000\" 0"));
}

// A big win goes to the bridge once a visit, on the first frame without a roll-up, even when that frame leaves.
TEST_F(TalvoTest, ABigWinGoesToTheBridgeOnceTheRollupIsOver) {
    GiveReels();
    GiveAct("Main", 2000);
    game.MainUtility->parseAwards->ComputeWin = [](ParseAwards&) { return Money(2000); };
    State& winCycle = *game.MainStates.winCycle;
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 30);
    winCycle.OnStateStart(game.MainStates.Find("spin").get());
    game.RollupPlayer->index = 1;
    game.MainUtility->allAwardsShown = false;
    winCycle.DeriveNextState("winCycle");
    EXPECT_THAT(Bridge(), IsEmpty());
    game.RollupPlayer->index = 0;
    winCycle.DeriveNextState("winCycle");
    winCycle.DeriveNextState("winCycle");
    EXPECT_THAT(Bridge(), ElementsAre("Bridge OnBigWinPopup 100 \"2000\" 0"));
}

// The pop-up event starts at the threshold itself.
TEST_F(TalvoTest, ABigWinStartsAtTheThreshold) {
    GiveReels();
    static Money win;
    game.MainUtility->parseAwards->ComputeWin = [](ParseAwards&) { return win; };
    State& winCycle = *game.MainStates.winCycle;
    game.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 30);
    for (const auto& [amount, events] : {std::pair{Money(1500), 1}, std::pair{Money(1499), 0}}) {
        win = amount;
        GiveAct("Main", amount);
        winCycle.OnStateStart(game.MainStates.Find("spin").get());
        testHost.log.clear();
        winCycle.DeriveNextState("winCycle");
        EXPECT_EQ(Bridge().size(), events) << amount;
    }
}

// A new spin that the win cycle asks for spends one autoplay spin.
TEST_F(TalvoTest, ANewSpinFromTheWinCycleSpendsAnAutoplaySpin) {
    GiveReels();
    GiveAct("Main", 100);
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("wait"); };
    game.Autoplay->SpinsRemaining = 5;
    game.MainUtility->allAwardsShown = true;
    game.MainStates.winCycle->DeriveNextState("winCycle");
    EXPECT_EQ(game.Autoplay->SpinsRemaining, 4);
    EXPECT_EQ(std::ranges::count(testHost.printed, "Autoplay spins remaining: 4"), 1);
}

TEST_F(TalvoTest, QueuedLevelUpsPassedAtOnceAreAllConsumed) {
    game.PlayerLevelUp(2, 100, 200, 500, 0, false);
    game.PlayerLevelUp(3, 200, 300, 700, 0, false);
    game.AddBetExp(250);
    game.Event->Trigger("SpinStateStarted");
    const MetaGame& meta = *game.MetaGame;
    EXPECT_EQ(meta.Player->Level(), 3);
    EXPECT_EQ(meta.Player->AwardCredits(), 1200);
    EXPECT_TRUE(meta.Player->AdvancedDuringThisAct());
    EXPECT_THAT(Bridge()[1], testing::EndsWith("\"250\" \"250\" 1 3 \"0\" \"0\" 1 1"));
    testHost.host.bridge = nullptr;
    game.AddGameBetExp(5);
    game.Event->Trigger("SpinStateStarted");
    EXPECT_EQ(*game.MetaGame->XP_PACKET.game.betXP, 5) << "without the bridge the bet's experience waits";
}

TEST_F(TalvoTest, TheBusyLineIsPrintedOnAChangeAndTheStateSentEveryFrame) {
    game.UI_ACTIVE = false;
    game.Platform->Input->Update();
    game.Platform->Input->Update();
    EXPECT_EQ(std::ranges::count(testHost.log.lines, "SetBusyState 1"), 2);
    EXPECT_EQ(std::ranges::count_if(testHost.printed, [](const std::string& line) { return line.starts_with("<!> IsBusy"); }), 1);
}

// The hand-over waits for the player to let go: then an armed autoplay runs its thirty spins, or a tournament's own count,
// and the autoplay button on the host's bar stops one that runs.
TEST_F(TalvoTest, AutoplayIsHandedOverOnceTheButtonIsLetGo) {
    Autoplay& autoplay = *game.Autoplay;
    bool& armed = game.Platform->UI->Ext<PublisherUI>().Autoplay;
    PublisherInput& input = game.Platform->Input->Ext<PublisherInput>();
    armed = true;
    autoplay.TimeOfButtonPress = 4;
    testHost.buttonsHeld = {MOUSE_LEFT};
    input.HandleAutoPlay();
    EXPECT_EQ(autoplay.SpinsRemaining, 0) << "still held";
    EXPECT_EQ(autoplay.TimeOfButtonPress, 4);
    testHost.buttonsHeld.clear();
    input.HandleAutoPlay();
    EXPECT_EQ(autoplay.SpinsRemaining, 30);
    EXPECT_EQ(autoplay.TimeOfButtonPress, -1);
    game.MetaGame->Tournament.IsEnabled = true;
    game.MetaGame->Tournament.MaxSpins = 12;
    input.HandleAutoPlay();
    EXPECT_EQ(autoplay.SpinsRemaining, 12);
    armed = false;
    input.HandleAutoPlay();
    EXPECT_EQ(autoplay.SpinsRemaining, 12) << "no press of the autoplay button";
    game.PRESSED_BUTTON = "AUTOPLAY";
    input.HandleAutoPlay();
    EXPECT_EQ(autoplay.SpinsRemaining, 0);
    game.PRESSED_BUTTON.clear();
}

struct OmraTest : PublisherTest {
    OmraTest() : PublisherTest("OMRA_EMSCRIPTEN", true) {}
};

TEST_F(OmraTest, WithoutTheHostsRealMoneyFlagOnlyWholeUnitsShow) {
    game.RAZ_CURRENCY = "USD";
    for (const auto& [amount, text] : {std::pair{0, "$0"}, {199, "$1"}, {987654, "$9,876"}, {100000000, "$1,000,000"}})
        EXPECT_EQ(game.MONETARY_FORMAT(amount, false), text);
}

TEST_F(OmraTest, ABonusTotalGoesToTheBridgeOnceAVisitAndFallsBackToThePlainEvent) {
    bridge.missing = {"OnBigBonusWinPopup"};
    GiveReels();
    game.MainUtility->returnFromBonus = true;
    game.BonusUtility->winMeter = 3000;
    GiveAct("Main", 0);
    State& state = *game.MainStates.returnFromBonusWinCycle;
    state.OnStateStart(game.MainStates.Find("returnFromBonus").get());
    state.DeriveNextState(state.Name);
    state.DeriveNextState(state.Name);
    EXPECT_THAT(Bridge(), ElementsAre("Bridge OnBigWinPopup 100 \"3000\" 0"));
    EXPECT_EQ(
        std::ranges::count(testHost.printed,
                           " <!> Attempted to invoke OnBigBonusWinPopup, but the method doesn't exist? calling OnBigWinPopup instead."),
        1);
}

// The web build's panel shows its values in its own format with the amount alone: the letters that its fonts draw as signs.
TEST_F(OmraTest, ThePanelsValuesTakeTheWebFormat) {
    testHost.scene["ABBREVIATION/CURRENCY"] = "EUR";
    game.RAZ_CURRENCY = "EUR";
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.Credits = 987654;
    ui.Win = "250000";
    const MeterPanelValues values = ui.GetPanelValues();
    EXPECT_EQ(values.credits, "u9,876");
    EXPECT_EQ(values.win, "u2,500");
    EXPECT_EQ(values.bet, "u1");
    EXPECT_EQ(values.perLine, "u0");
}

// The web build's message amounts take the interface's currency from the layout: without one they show the letters that
// the fonts draw as signs, with one the real signs.
TEST_F(OmraTest, MessageAmountsTakeTheRealSignsOnlyWhereTheLayoutGivesTheCurrency) {
    game.LYT.Set("LAYERS.XPMeter", 81);
    game.RAZ_CURRENCY = "EUR";
    game.Platform->UI->Update();
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    for (const auto& [layout, text] : {std::pair{"", "u9,876"}, {"EUR", "\u20AC9,876"}}) {
        if (*layout) ui.CurrencyAbbrev = layout;
        EXPECT_EQ(game.SystemText->MoneyFormatFunc(Money(987654), ui.CurrencyAbbrev), text) << layout;
        EXPECT_EQ(game.MainUtility->DescribeAward->MoneyFormatFunc(Money(987654), ui.CurrencyAbbrev), text) << layout;
    }
}

// The bridge hears of a roll-up of a win at or above the bet with its duration as it starts, and of every roll-up's end; a
// roll-up below the bet is the spin state's to report.
TEST_F(OmraTest, ARollupReportsItsDurationAtItsStartAndItsEnd) {
    GiveRollupLayout(game, testHost);
    testHost.now = 10;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.Start(100, 100, std::nullopt);
    const std::string duration = NumberText(rollup.targetTime - rollup.startTime);
    ASSERT_GT(rollup.targetTime - rollup.startTime, 0);
    rollup.Slam();
    rollup.Start(50, 100, std::nullopt);
    rollup.Slam();
    EXPECT_THAT(Bridge(), ElementsAre(Cat("Bridge OnRollupStart ", duration), "Bridge OnRollupEnd", "Bridge OnRollupEnd"));
}

// The host's bankroll counts up with the credit meter, not ahead of it.
TEST_F(OmraTest, TheHostIsToldTheCreditsAsTheMeterShowsThem) {
    game.LYT.Set("LAYERS.XPMeter", 81);
    GiveRollupLayout(game, testHost);
    game.Platform->UI->Update();
    game.MainUtility->credits = 1500;
    game.RollupPlayer->Start(400, 100, std::nullopt);
    testHost.log.clear();
    game.Platform->UI->Update();
    EXPECT_THAT(testHost.log.Starting("UpdateBankroll"), ElementsAre("UpdateBankroll 1100"));
}

// The web build shows the logo of the partner it is made with, whatever the publisher.
TEST_F(OmraTest, ThePartnersLogoIsDrawnByThePartnersCode) {
    for (const auto& [partner, logo] :
         {std::pair{"QEP", "common_QEPLogo"}, {"DURNA", "common_DurnaLogo"}, {"NWQ", "common_NWQLogo"}, {"VRX", ""}, {"", ""}}) {
        testHost.partner = partner;
        testHost.log.clear();
        game.Platform->UI->Ext<MobileUI>().DrawPartnerLogo(7);
        if (std::string_view(logo).empty())
            EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), IsEmpty()) << partner;
        else
            EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), ElementsAre(Cat("Slot.DrawSprite ", logo, " 1306 874 7"))) << partner;
    }
}

// The key is a developer's: it acts in the input step only for an account that the host's developer menus let gaffe.
TEST_F(OmraTest, TheCurrencyKeyCyclesFromItsOwnPositionForADeveloperOnly) {
    game.RAZ_CURRENCY = "GBP";
    TestDeveloper developer{testHost.log};
    const auto press = [&] {
        testHost.keysPressed = {KEY_K};
        game.Platform->Input->Update();
        return game.RAZ_CURRENCY;
    };
    EXPECT_EQ(press(), "GBP") << "a host without developer menus";
    testHost.host.developer = &developer;
    developer.canGaffe = false;
    EXPECT_EQ(press(), "GBP") << "an account without the permission";
    developer.canGaffe = true;
    std::vector<std::string> seen;
    for (int times = 0; times < 5; ++times) seen.push_back(press());
    EXPECT_THAT(seen, ElementsAre("USD", "EUR", "GBP", "", "USD"));
    testHost.host.developer = nullptr;
}

TEST_F(OmraTest, AOneFrameLevelUpPaysThePlayersAwardAndResumesIdleAfterASpin) {
    // The phone's meter panel draws its backing on the experience bars' layer.
    game.LYT.Set("LAYERS.XPMeter", 81);
    State& levelUp = *game.MainStates.Find("levelUp");
    // The interface's first frame takes the host's credits; it is past.
    game.Platform->UI->Update();
    game.MetaGame->Metagame.Player.AwardCredits = 700;
    // The facade's getter is what pays, as a pack that adds its own share changes it.
    game.MetaGame->Player->AwardCredits.Wrap(
        [](Previous<&MetaGameMeter::AwardCredits> previous, MetaGameMeter& self) { return previous(self) + Money(5); });
    game.MainUtility->credits = 1000;
    GiveReels();
    // A reel that spins and one that tumbles count their time again from the frame that resumes them.
    const Ref<SpinRecord> spinning = game.Make<SpinRecord>();
    const Ref<TumbleReel> tumbling = game.Make<TumbleReel>();
    game.SpinnerState.push_back(spinning);
    game.SpinnerState.push_back(tumbling);
    testHost.now = 42;
    levelUp.OnStateStart(game.MainStates.Find("spin").get());
    const Ref<State> next = levelUp.exec();
    levelUp.OnStateEnd(next.get());
    EXPECT_EQ(next->Name, "idle");
    EXPECT_EQ(game.MainUtility->credits, 1705);
    EXPECT_EQ(game.MetaGame->Metagame.Player.AwardCredits, 0);
    EXPECT_EQ(spinning->lastUpdateTime, 42);
    EXPECT_EQ(tumbling->lastUpdateTime, 42);
    EXPECT_EQ(tumbling->tumbleStartTime, 42);
}

// Another layer may keep the level-up state off the symbols' show-state.
TEST_F(OmraTest, ALockedLevelUpLeavesTheSymbolsAsTheyShow) {
    GiveReels();
    State& levelUp = *game.MainStates.Find("levelUp");
    State& idle = *game.MainStates.Find("idle");
    for (const bool locked : {false, true}) {
        game.MainUtility->SymbolAttr()[1][1].show = false;
        levelUp.Ext<OneFrameLevelUp>().LockSymbolAttr = locked;
        levelUp.OnStateStart(&idle);
        EXPECT_EQ(game.MainUtility->SymbolAttr()[1][1].show, !locked) << locked;
        levelUp.OnStateEnd(&idle);
        EXPECT_FALSE(game.MainUtility->SymbolAttr()[1][1].show) << locked;
    }
}

// The modules of the real-money roots, in the order that each loads them.
// Every real-money publisher, without the bridge.
struct RealMoneyEachTest : PublisherTest, testing::WithParamInterface<const char*> {
    RealMoneyEachTest() : PublisherTest(GetParam(), false) {}
};

// The bonus's win cycle runs the main one's exit: a pay-table request opens once the free spins' own results end at the main
// game's act number, though the main act leads into the bonus; with more free-spin acts to show it is dropped.
TEST_P(RealMoneyEachTest, InTheBonusThePaytableTestReadsTheFreeSpinsResultsAgainstTheMainAct) {
    GiveReels();
    host::StageResult& main = game.GameResults["Main"] = {};
    main.acts.push_back({}).nextStageKey = "Bonus";
    main.acts.push_back({});
    game.MainUtility->CurrentAct = 1;
    game.Stage = game.BonusStage;
    State& bonus = *game.BonusStates.winCycle;
    for (const int acts : {1, 3}) {
        SCOPED_TRACE(acts);
        host::StageResult& result = game.GameResults["Bonus"] = {};
        for (int act = 1; act <= acts; ++act) result.acts.push_back({});
        game.BonusUtility->CurrentAct = 1;
        game.BonusUtility->allAwardsShown = false;
        game.UI_ACTIVE = true;
        game.PENDING_PAYTABLE_STATE_REQUEST = true;
        const Ref<State> next = bonus.DeriveNextState("winCycle");
        EXPECT_EQ(next ? next->Name : "", acts == 1 ? "paytable" : "winCycle");
        EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST) << "cleared either way";
    }
}

// TALVO's and the web build's leave test takes the state's own name for the frame's proposal to stay, RAZ's inline test the
// text "winCycle": a win cycle under another name, whose body proposes "winCycle", ends there on RAZ alone.
TEST_P(RealMoneyEachTest, TheLeaveTestTakesTheStayEachPublisherNames) {
    GiveReels();
    GiveAct("Main", 0);
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("idle"); };
    const Ref<State> feature = extendWithId("featureWinCycle", Ref<State>(game.MainStates.winCycle), "FeatureWinCycle");
    game.MainStates.Add(feature);
    const bool raz = std::string_view(GetParam()) == "RAZ";
    for (const auto& [proposed, expected] :
         {std::pair{"winCycle", raz ? "idle" : "winCycle"}, std::pair{"featureWinCycle", raz ? "featureWinCycle" : "idle"}}) {
        game.MainUtility->allAwardsShown = true;
        const Ref<State> next = feature->DeriveNextState(proposed);
        EXPECT_EQ(next ? next->Name : "", expected) << proposed;
    }
}

// Autoplay leaves a win cycle once the delay has passed since the roll-up ended as the stage's win cycle noted it: a cycle of a
// layer's own that never notes it leaves all the same.
TEST_P(RealMoneyEachTest, AutoplayWaitsFromTheRollupEndThatTheStagesWinCycleNoted) {
    GiveReels();
    GiveAct("Main", 0);
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("idle"); };
    game.LYT.Set("SPINNER.AUTO_PLAY_DELAY", 2);
    const Ref<State> feature = extendWithId("featureWinCycle", Ref<State>(game.MainStates.winCycle), "FeatureWinCycle");
    game.MainStates.Add(feature);
    feature->As<WinCycle>().rollupEndTime = -1;
    game.Autoplay->SpinsRemaining = 5;
    game.MainUtility->allAwardsShown = false;
    testHost.now = 100;
    for (const auto& [ended, expected] : {std::pair{99.0, "winCycle"}, std::pair{97.0, "idle"}}) {
        game.MainStates.winCycle->rollupEndTime = ended;
        const Ref<State> next = feature->DeriveNextState("invalid");
        EXPECT_EQ(next ? next->Name : "", expected) << "the roll-up ended " << testHost.now - ended << " s ago";
    }
}

INSTANTIATE_TEST_SUITE_P(Publishers, RealMoneyEachTest, testing::Values("RAZ", "TALVO", "OMRA_EMSCRIPTEN"));

struct RootList {
    std::string_view folder;
    std::vector<std::string_view> paths;
};
const RootList razRoot{"RAZ",
                       {"MainStates/MainIdle", "MainStates/MainSpin", "MainStates/MainWinCycle", "MainStates/MainReturnFromBonusWinCycle",
                        "MainStates/MainWait", "Legacy/Slot", "Library/Bet", "Library/Formatting", "MainUtility/MainDescribeAward",
                        "MainUtility/MainNewBet", "InputUpdate", "Metagame", "ReelSpinner", "Settings", "SystemText", "UIRender",
                        "UIUpdate", "BonusStates/BonusWinCycle", "BonusStates/BonusSpin"}};
// TALVO and OMRA_EMSCRIPTEN load the real-money interface's shared list.
const std::vector<std::string_view> laterRoots(RealMoneyModules.begin(), RealMoneyModules.end());
const RootList talvoRoot{"TALVO", laterRoots}, webRoot{"OMRA_EMSCRIPTEN", laterRoots};

// What each module of a root's list saw as it ran: how many of the list had begun, itself among them, or -1 when those were
// not the ones up to it in the list.
struct RootOrder {
    std::vector<int> seen;
};

template <const RootList& root>
void NoteOrder(Game& game) {
    int before = 0;
    bool inOrder = true;
    for (std::size_t index = 0; index < root.paths.size(); ++index) {
        if (!game.WasLoaded(Cat("Platform/Mobile/Publisher/", root.folder, "/", root.paths[index]))) continue;
        inOrder = inOrder && static_cast<int>(index) == before;
        ++before;
    }
    game.Ext<RootOrder>().seen.push_back(inOrder ? before : -1);
}

// A layer of the test's own watches each path of the lists; it loads after the common layer, whose modules of the paths
// then have run.
constexpr std::string_view watcher = "features/ROOTORDER";

template <const RootList& root>
const bool watched = [] {
    static std::deque<std::string> paths;
    static std::deque<Module> modules;
    for (const std::string_view path : root.paths)
        modules.emplace_back(watcher, paths.emplace_back(Cat("Platform/Mobile/Publisher/", root.folder, "/", path)), NoteOrder<root>);
    return true;
}();
template const bool watched<razRoot>;
template const bool watched<talvoRoot>;
template const bool watched<webRoot>;

TEST(RealMoneyRootTest, EachRootLoadsItsModulesInItsOrderAndThenSaysSo) {
    for (const RootList* root : {&razRoot, &talvoRoot, &webRoot}) {
        PublisherHost host(root->folder, true);
        const std::unique_ptr<Game> game = host::LoadGame(host.testHost.host, {.layers = {{"common"}, {std::string(watcher)}}});
        std::vector<int> expected(root->paths.size());
        std::iota(expected.begin(), expected.end(), 1);
        EXPECT_EQ(game->Ext<RootOrder>().seen, expected) << root->folder;
        EXPECT_EQ(host.testHost.printed.back(), Cat("Initializing Mobile-Specific ", root->folder, " Publisher Data.")) << root->folder;
    }
}

// A game without free spins has no bonus states for the roots to patch.
TEST(RealMoneyRootTest, EveryRootLoadsInAGameWithoutFreeSpins) {
    for (const std::string_view publisher : {"RAZ", "TALVO", "OMRA_EMSCRIPTEN"}) {
        PublisherHost host(publisher, true);
        const std::unique_ptr<Game> game = host::LoadGame(host.testHost.host, {.layers = {{"common"}}, .hasBonus = false});
        EXPECT_THAT(host.testHost.printed, testing::Contains(Cat("Initializing Mobile-Specific ", publisher, " Publisher Data.")));
        EXPECT_FALSE(game->BonusStates.winCycle);
    }
}

}  // namespace
}  // namespace rw::test
