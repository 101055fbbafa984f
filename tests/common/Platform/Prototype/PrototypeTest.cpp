#include "common/Library/Bignum.h"
#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "host/Basic.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The developer services that the keys call, noted in the host's log.
class TestDeveloper final : public host::BasicDeveloper {
public:
    explicit TestDeveloper(Log& log) : log_(log) {}
    bool CanGaffe() override { return true; }
    int GetShortcutIndex() override { return shortcut; }
    void ToggleConsole() override { log_.Add("ToggleConsole"); }
    void ReloadLayout() override { log_.Add("ReloadLayout"); }
    void PrintGaffe(std::string_view) override { log_.Add("PrintGaffe"); }
    void ReloadGaffesMenu() override { log_.Add("ReloadGaffesMenu"); }
    void UpdateGaffeMenuPresentation() override { log_.Add("UpdateGaffeMenuPresentation"); }
    bool HasReplays() const override { return replays; }
    void SetUpReplayMenu() override { log_.Add("SetUpReplayMenu"); }
    std::string GetAssetVersionName() override { return "assets 2"; }
    void CopyKeyListGaffes() override { log_.Add("CopyKeyListGaffes"); }
    int shortcut = 0;
    bool replays = true;

private:
    Log& log_;
};

struct PrototypeTest : GameTest {
    PrototypeTest() { testHost.host.developer = &developer; }
    PrototypeUI& ui() { return game.Platform->UI->Ext<PrototypeUI>(); }
    // One frame of input with these keys pressed and held.
    void Frame(std::set<int> pressed, std::set<int> held = {}) {
        testHost.keysPressed = std::move(pressed);
        testHost.keysHeld = std::move(held);
        game.Platform->Input->Update();
    }
    TestDeveloper developer{testHost.log};
};

TEST_F(PrototypeTest, TheRootListsEachStagesOverridesAndCountsMoneyInPlainNumbers) {
    const Platform& platform = *game.Platform;
    EXPECT_EQ(platform.folder, "PROTOTYPE");
    EXPECT_THAT(platform.Overloads.at("Main"), ElementsAre("Library/Bet", "MainStates/MainIdle", "MainStates/MainSpin",
                                                           "MainStates/MainLowCredits", "MainStates/MainAnimate", "MainStates/MainWinCycle",
                                                           "MainStates/MainReturnFromBonus", "MainStates/MainReturnFromBonusWinCycle",
                                                           "MainStates/MainExplode", "MainUtility/MainNewBet", "Transition/Condition"));
    EXPECT_THAT(platform.Overloads.at("Bonus"), ElementsAre("BonusStates/BonusIdle", "BonusStates/BonusSpin", "BonusStates/BonusAnimate",
                                                            "BonusStates/BonusWinCycle", "BonusStates/BonusExplode"));
    EXPECT_EQ(game.bignum->number("2500"), 2500);
    EXPECT_FALSE(IS_BIGNUM(game, game.MainUtility->credits));
    EXPECT_EQ(game.MainUtility->credits, 0);
    EXPECT_THAT(bootPrinted, Contains("Loaded Publisher/VRX/MetaGame"));
    EXPECT_THAT(bootPrinted, Contains("Initializing Prototype-Specific VRX Publisher Data."));
    EXPECT_TRUE(game.Bet);
}

TEST_F(PrototypeTest, IdleTakesSpinSwipeAndPaytableInTurnAndNoSpinDuringTheCoinPrompt) {
    StageUtility& main = *game.MainUtility;
    // A spin press while the coin-in prompt shows: the chime and the closed gaffe menu, but no spin.
    main.coinTimer = 5;
    main.flags.gaffes = true;
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(IdleExitName(game, "idle"), "invalid");
    EXPECT_FALSE(main.flags.gaffes);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.PlaySound ReBet"));
    // A frame with a swipe looks at nothing else: the spin press is left unread.
    game.SWIPE_DATA = host::Swipe{.startX = 0, .startY = 500, .endX = 0, .endY = 100};
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(IdleExitName(game, "idle"), "idle");
    EXPECT_TRUE(testHost.keysPressed.contains(KEY_SPACE));
    // A downward swipe that starts on the reels spins only when it is longer than 80 pixels; a shorter one is told.
    game.Platform->Settings->reelArea = {.x = 0, .y = 0, .width = 1000, .height = 1000};
    bool& swiped = game.Ext<Prototype>().SWIPE_TO_SPIN;
    for (const auto& [length, spins] : {std::pair{80.0, false}, {81.0, true}}) {
        game.SWIPE_DATA = host::Swipe{.startX = 10, .startY = 100, .endX = 10, .endY = 100 + length};
        swiped = false;
        IdleExitName(game, "idle");
        EXPECT_EQ(swiped, spins) << length;
    }
    EXPECT_THAT(testHost.printed, Contains("...but swipe was too short to count"));
    game.SWIPE_DATA.reset();
    testHost.keysPressed.clear();
    game.PENDING_PAYTABLE_STATE_REQUEST = true;
    game.PAYTABLE_INDEX = 3;
    EXPECT_EQ(IdleExitName(game, "idle"), "paytable");
    EXPECT_EQ(game.PAYTABLE_INDEX, 1);
    EXPECT_FALSE(game.PENDING_PAYTABLE_STATE_REQUEST);
    testHost.keysPressed = {KEY_2};
    EXPECT_EQ(IdleExitName(game, "idle"), "paylineSelect");
}

TEST_F(PrototypeTest, TheNewBetWaitsForTheCoinPromptAndKeepsTheCommonOne) {
    NewBet& newBet = *game.MainUtility->newBet;
    game.MainUtility->coinTimer = 5;
    testHost.now = 4;
    EXPECT_EQ(newBet(), "invalid");
    EXPECT_TRUE(newBet.Ext<CoinGate>().common_newBet);
    EXPECT_THAT(testHost.log.lines, Not(Contains("DoGame Main")));
    testHost.now = 5;
    newBet();
    EXPECT_THAT(testHost.log.lines, Contains("DoGame Main"));
}

TEST_F(PrototypeTest, TheMeterPanelIsDrawnByTheSlotWithItsArtElseByTheStageAndNotAtAllForACanvas) {
    ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Main.DrawSprite CreditMeter")));
    testHost.log.clear();
    testHost.slot.sprites.insert("CreditMeter");
    ui().DrawMeterPanel();
    EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Slot.DrawSprite CreditMeter")));

    TestHost canvasHost;
    canvasHost.host.Preview = "CANVAS";
    const auto canvas = host::LoadGame(canvasHost.host, {.layers = {{"common"}}});
    canvasHost.log.clear();
    canvas->Platform->UI->Ext<PrototypeUI>().DrawMeterPanel();
    EXPECT_THAT(canvasHost.log.lines, IsEmpty());
}

TEST_F(PrototypeTest, ThePanelDrawsOnTheLayersThatTheLayoutHoldsAtEachFrame) {
    testHost.slot.sprites.insert("CreditMeter");
    for (const int layer : {7, 9}) {
        game.LYT.Set("LAYERS.MeterPanel", layer);
        game.LYT.Set("LAYERS.ReelTexture", layer + 1);
        ui().DrawMeterPanel();
        ui().DrawBackground();
        EXPECT_EQ(testHost.slot.spriteDrawn.at("CreditMeter").layer, layer);
        EXPECT_EQ(testHost.main.spriteDrawn.at("ReelTexture").layer, layer + 1);
    }
}

// Counts the calls of the hooks that it watches.
struct CountingProbe final : Probe {
    int calls = 0;
    void Enter(const AnyHook&, std::source_location) override { ++calls; }
    void Leave(const AnyHook&) noexcept override {}
};

// What a surface's replaced draws were handed, before they pass it on.
struct SurfaceCalls {
    std::vector<std::string> lines;
};

std::string Shade(const Tint& color) {
    return color ? fmt::format("{}/{}/{}/{}", color->red, color->green, color->blue, color->alpha) : "-";
}

void NoteSprite(Previous<&Surface::DrawSprite> previous, Surface& self, std::string_view name, double x, double y, int layer,
                const Tint& color, const Rect* source, double scaleX, double scaleY, const SpriteOptions& options) {
    self.game.Ext<SurfaceCalls>().lines.push_back(
        fmt::format("sprite {} {} {} {} {} {} {}", name, x, y, layer, Shade(color), scaleX, scaleY));
    previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
}

void NoteString(Previous<&Surface::DrawString> previous, Surface& self, std::string_view font, std::string_view text, double x, double y,
                int layer, Align alignment, const Tint& color, std::optional<double> scaleX, std::optional<double> scaleY,
                const StringOptions& options) {
    self.game.Ext<SurfaceCalls>().lines.push_back(fmt::format("string {} \"{}\" {} {} {} {} {} {} {}", font, text, x, y, layer,
                                                              static_cast<int>(alignment), Shade(color), scaleX.value_or(0),
                                                              scaleY.value_or(0)));
    previous(self, font, text, x, y, layer, alignment, color, scaleX, scaleY, options);
}

bool NoteMovie(Previous<&Surface::DrawMovie> previous, Surface& self, std::string_view name, double x, double y, int layer, double scaleX,
               double scaleY, const Tint& color, const Rect* source, const MovieOptions& options) {
    self.game.Ext<SurfaceCalls>().lines.push_back(
        fmt::format("movie {} {} {} {} {} {} {}", name, x, y, layer, scaleX, scaleY, Shade(color)));
    return previous(self, name, x, y, layer, scaleX, scaleY, color, source, options);
}

// The panel hands the host kept records while its surfaces have the host's bodies: a watched or replaced member must still be
// called, with what it was always handed, and the host must see the same draws.
TEST_F(PrototypeTest, APanelDrawReachesAWatchedOrReplacedSurfaceMemberWithItsArguments) {
    testHost.slot.sprites.insert("CreditMeter");
    testHost.main.movies.insert("Background");
    game.LYT.Set("LAYERS.MeterPanel", 7);
    const auto draw = [&] {
        testHost.log.clear();
        ui().DrawBackground();
        ui().DrawMeterPanel();
        ui().DrawSystemMessages();
        return testHost.log.lines;
    };
    const std::vector<std::string> plain = draw();
    ASSERT_THAT(plain, Contains("Main.DrawMovie Background"));

    CountingProbe watch;
    for (Surface* surface : {static_cast<Surface*>(game.Slot.get()), static_cast<Surface*>(game.Stage.get())})
        surface->DrawSprite.probe = surface->DrawString.probe = surface->DrawMovie.probe = &watch;
    EXPECT_EQ(draw(), plain);
    EXPECT_EQ(watch.calls, static_cast<int>(plain.size()));
    for (Surface* surface : {static_cast<Surface*>(game.Slot.get()), static_cast<Surface*>(game.Stage.get())}) {
        surface->DrawSprite.probe = surface->DrawString.probe = surface->DrawMovie.probe = nullptr;
        surface->DrawSprite.Wrap(NoteSprite);
        surface->DrawString.Wrap(NoteString);
        surface->DrawMovie.Wrap(NoteMovie);
    }
    EXPECT_EQ(draw(), plain);
    EXPECT_THAT(game.Ext<SurfaceCalls>().lines,
                ElementsAre("sprite ReelTexture 0 0 10 - 1 1", "movie Background 0 0 5 1 1 -", "string Message \"\" 1390 25 7 2 - 1 1",
                            "sprite CreditMeter 380 825 7 - 1 1", "string Meter \"0.00\" 472 837 7 1 1/1/1/1 1 1",
                            "sprite WinMeter 580 825 7 - 1 1", "string Meter \"0.00\" 722 837 7 1 - 1 1", "sprite BetMeter 872 825 7 - 1 1",
                            "string Meter \"1.00\" 962 837 7 1 1/1/1/1 1 1", "string Message \"\" 95 780 55 0 - 1 1",
                            "string Message \"\" 730 780 55 1 - 1 1", "string Message \"\" 1337 780 55 2 - 1 1"));
}

TEST_F(PrototypeTest, ACoinPromptWithoutAMovieLastsItsWholeTimer) {
    StageUtility& main = *game.MainUtility;
    testHost.slot.sprites.insert("CoinIn");
    main.coinJustPutIn = true;
    main.coinTimer = 2;
    testHost.now = 1;
    ui().DrawCoinPrompt();
    EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Slot.DrawSprite CoinIn")));
    EXPECT_TRUE(main.coinJustPutIn);
    game.Event->Register("CoinIn:End", [](Game& game) { game.Print("coin in ended"); });
    ui().DrawCoinPrompt();
    EXPECT_THAT(testHost.printed, Not(Contains("coin in ended")));
    testHost.now = 2;
    ui().DrawCoinPrompt();
    EXPECT_FALSE(main.coinJustPutIn);
    EXPECT_EQ(main.coinTimer, 0);
    EXPECT_THAT(testHost.printed, Contains("coin in ended"));
}

TEST_F(PrototypeTest, ATransitionIsAcknowledgedByAClickAnywhereOrASpinPress) {
    AcknowledgeCondition& acknowledge = *game.Transition->Condition->Acknowledge;
    EXPECT_FALSE(acknowledge.Evaluate(nullptr, std::nullopt));
    testHost.buttonsPressed = {MOUSE_LEFT};
    EXPECT_TRUE(acknowledge.Evaluate(nullptr, std::nullopt));
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_TRUE(acknowledge.Evaluate(nullptr, std::nullopt));
}

TEST_F(PrototypeTest, OneDeveloperKeyActsAFrameWhileTheMenuAndMoneyKeysAlwaysAct) {
    StageUtility& main = *game.MainUtility;
    const bool monetary = game.IS_MONETARY();
    // G comes before P: only the reel overlay switches; F1 and shift-4 act as well.
    Frame({KEY_G, KEY_P, KEY_F1, KEY_4}, {KEY_LSHIFT});
    EXPECT_TRUE(main.flags.symbols);
    EXPECT_FALSE(main.flags.pays);
    EXPECT_TRUE(main.flags.shortcuts);
    EXPECT_NE(game.IS_MONETARY(), monetary);
    // The console comes first of all.
    Frame({KEY_C, KEY_P});
    EXPECT_THAT(testHost.log.lines, Contains("ToggleConsole"));
    EXPECT_FALSE(main.flags.pays);
    // A spin press closes the menu.
    Frame({KEY_P, KEY_SPACE});
    EXPECT_TRUE(main.flags.pays);
    EXPECT_FALSE(main.flags.shortcuts);
}

// Each developer key of the main stage, and what it asks of the host; the menu row of the same key does the same.
TEST_F(PrototypeTest, EachDeveloperKeyCallsTheHostServiceItNames) {
    struct Case {
        int key;
        int row;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {KEY_C, 14, {"ToggleConsole"}},     {KEY_LEFT, 22, {"SwitchAssets "}},
        {KEY_RIGHT, 23, {"SwitchAssets "}}, {KEY_L, 21, {"SwitchLanguage "}},
        {KEY_F8, 28, {"RefreshAssets"}},    {KEY_F9, 29, {"ReloadLua"}},
        {KEY_F6, 27, {"PrintGaffe"}},       {KEY_F12, 30, {"ReloadGaffesMenu", "UpdateGaffeMenuPresentation"}},
        {KEY_Q, 17, {"SetUpReplayMenu"}},
    };
    StageUtility& main = *game.MainUtility;
    for (const Case& test : cases) {
        for (const bool byRow : {false, true}) {
            SCOPED_TRACE(testing::Message() << test.key << (byRow ? " by its row" : ""));
            testHost.log.clear();
            main.flags.shortcuts = byRow;
            developer.shortcut = byRow ? test.row : 0;
            Frame(byRow ? std::set<int>{} : std::set<int>{test.key});
            std::vector<std::string> calls;
            for (const std::string& line : testHost.log.lines)
                if (!line.starts_with("Main.") && !line.starts_with("Slot.")) calls.push_back(line);
            EXPECT_EQ(calls, test.calls);
        }
    }
    EXPECT_EQ(main.messages.assetMessage, "assets 2");
    main.flags.gaffes = true;
    Frame({KEY_Q});
    EXPECT_TRUE(main.flags.replays && !main.flags.gaffes);
    developer.replays = false;
    testHost.printed.clear();
    Frame({KEY_Q});
    EXPECT_THAT(testHost.printed,
                ElementsAre("Game was built before replays were implemented.  Please re-compile with latest plexon library."));
}

// The current render starts the idle flag false, so the first press of A restarts the movie.
TEST_F(PrototypeTest, TheIdleKeyRewindsTheMovieOnItsFirstPress) {
    for (const bool rewound : {true, false, true}) {
        testHost.log.clear();
        Frame({KEY_A});
        EXPECT_EQ(testHost.log.Starting("Main.RewindMovie IdleFeature").size(), rewound ? 1u : 0u);
        EXPECT_EQ(ui().playIdleAnimation, rewound);
    }
}

// The bonus skip runs the free spins out, on the meter and in the host's count of spins played alike.
TEST_F(PrototypeTest, TheBonusSkipRunsTheFreeSpinsOutOnTheMeterAndInTheHostsCount) {
    game.Stage = game.BonusStage;
    testHost.log.clear();
    Frame({KEY_0});
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 10);
    EXPECT_THAT(testHost.log.lines, testing::Contains("SetSpinsPlayed Bonus 10"));
}

TEST_F(PrototypeTest, AChosenMenuRowCountsForItsFrameOnly) {
    StageUtility& main = *game.MainUtility;
    main.flags.shortcuts = true;
    developer.shortcut = 13;  // "Show Symbol Pays"
    Frame({});
    EXPECT_TRUE(main.flags.pays);
    EXPECT_FALSE(main.flags.shortcuts);
    EXPECT_TRUE(game.Platform->Input->ShortcutPressed("P"));
    EXPECT_FALSE(game.Platform->Input->ShortcutPressed("Ctrl-P"));
    developer.shortcut = 5;  // "Spin/Slam" closes the menu and does nothing else.
    main.flags.shortcuts = true;
    Frame({});
    EXPECT_TRUE(main.flags.pays);
    EXPECT_FALSE(main.flags.shortcuts);
}

// A layer that answers for the menu rows itself is asked even while the menu has no row chosen.
TEST_F(PrototypeTest, ALayersOwnMenuAnswerCountsWithNoRowChosen) {
    game.Platform->Input->ShortcutPressed = [](PlatformInput&, std::string_view row) { return row == "P"; };
    Frame({});
    EXPECT_TRUE(game.MainUtility->flags.pays);
}

// So is a layer that answers for the keys, while the host has none pressed.
TEST_F(PrototypeTest, ALayersOwnKeyAnswerCountsWithNoKeyPressed) {
    game.Input->GetBufferedKey = [](InputObject&, int key) { return key == KEY_P; };
    Frame({});
    EXPECT_TRUE(game.MainUtility->flags.pays);
}

// The buttons are asked every frame: a host may answer a release only once, to the button that asks, and with the click areas
// shown, a button that is not pressed draws its area.
TEST_F(PrototypeTest, TheButtonsTakeAClickWithNoKeyPressedAndShowTheirAreasWithout) {
    PrototypeSettings& settings = game.Platform->Settings->Ext<PrototypeSettings>();
    settings.spinButton = {.x = 0, .y = 0, .width = 40, .height = 40};
    settings.creditButton = {.x = 100, .y = 0, .width = 40, .height = 40};
    settings.shortcutButton = {.x = 200, .y = 0, .width = 40, .height = 40};
    game.Debug->Flags.DrawClickAreas = true;
    testHost.log.clear();
    Frame({});
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite common_Dim"), ElementsAre(testing::StartsWith("Slot.DrawSprite common_Dim 200 0"),
                                                                                 testing::StartsWith("Slot.DrawSprite common_Dim 100 0"),
                                                                                 testing::StartsWith("Slot.DrawSprite common_Dim 0 0")));

    game.Debug->Flags.DrawClickAreas = false;
    game.LYT.Set("PRESENTATION.COININ_AMOUNT", 500);
    game.LYT.Set("PRESENTATION.COIN_IN_TIMER", 1);
    // The shortcut button asks first; once the menu is open, it no longer asks, and the credit button has the click.
    testHost.mouse = {220, 20};
    testHost.buttonsReleased = {MOUSE_LEFT};
    Frame({});
    EXPECT_TRUE(game.MainUtility->flags.shortcuts);
    const Money credits = game.MainUtility->credits;
    testHost.mouse = {120, 20};
    testHost.buttonsReleased = {MOUSE_LEFT};
    Frame({});
    EXPECT_GT(game.MainUtility->credits, credits);
}

TEST_F(PrototypeTest, AButtonTakesAReleaseThatALayerAnswersThoughTheHostHasNone) {
    PrototypeSettings& settings = game.Platform->Settings->Ext<PrototypeSettings>();
    settings.spinButton = {.x = 0, .y = 0, .width = 40, .height = 40};
    settings.creditButton = {.x = 100, .y = 0, .width = 40, .height = 40};
    settings.shortcutButton = {.x = 200, .y = 0, .width = 40, .height = 40};
    testHost.mouse = {220, 20};
    Frame({});
    EXPECT_FALSE(game.MainUtility->flags.shortcuts);
    game.Input->GetMouseButtonReleased = [](InputObject&, int button) { return button == MOUSE_LEFT; };
    Frame({});
    EXPECT_TRUE(game.MainUtility->flags.shortcuts);
}

TEST_F(PrototypeTest, BetKeysSetLevelsAndMultipliersExceptLevelsInAWaysGame) {
    Bet& bet = *game.Bet;
    testHost.keysPressed = {KEY_3};
    EXPECT_TRUE(bet.CheckLineChange());
    EXPECT_EQ(testHost.betLevel, 3);
    // Shift with 4 is the money toggle, not bet level 4.
    testHost.keysPressed = {KEY_4};
    testHost.keysHeld = {KEY_RSHIFT};
    EXPECT_FALSE(bet.CheckLineChange());
    testHost.keysHeld = {};
    testHost.mathFlags["Main"] = "Ways";
    testHost.keysPressed = {KEY_2, KEY_7};
    EXPECT_FALSE(bet.CheckLineChange());
    EXPECT_EQ(testHost.betLevel, 3);
    EXPECT_TRUE(bet.CheckLevelChange());
    game.Platform->Input->Enable(false);
    testHost.keysPressed = {KEY_6};
    EXPECT_FALSE(bet.CheckLevelChange());
}

TEST_F(PrototypeTest, TheMetersCountUpWithTheRollupAndHoldTheCreditsInTheBonusUnderPostRollUp) {
    StageUtility& main = *game.MainUtility;
    main.credits = 10000;
    main.winMeter = 1000;
    RollupPlayer& rollup = *game.RollupPlayer;
    rollup.index = 1;
    rollup.targetValue = 1000;
    rollup.startTime = 0;
    rollup.targetTime = 10;
    rollup.currentTime = 2.5;
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Win, 250);
    EXPECT_EQ(ui().Credits, 9250);

    game.LYT.Set("PRESENTATION.POST_ROLL_UP", true);
    // Under POST_ROLL_UP the spin that triggers the bonus credits its win as it rolls only with PRE_ROLL_UP; another spin does.
    Act trigger;
    trigger.nextStageKey = "Bonus";
    game.GameResults["Main"].acts = {trigger};
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Credits, 10000);
    game.LYT.Set("PRESENTATION.PRE_ROLL_UP", true);
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Credits, 9250);
    game.LYT.Set("PRESENTATION.PRE_ROLL_UP", false);
    game.GameResults["Main"].acts[1].nextStageKey.reset();
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Credits, 9250);
    game.Stage = game.BonusStage;
    StageUtility& bonus = *game.BonusUtility;
    bonus.credits = 0;
    bonus.winMeter = 1000;
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Win, 250);
    EXPECT_EQ(ui().Credits, 10000);
    rollup.index = 0;
    game.Platform->UI->Update();
    EXPECT_EQ(ui().Win, 1000);
    EXPECT_EQ(ui().Credits, 10000);
}

TEST(PrototypeSettings, TouchRectanglesLieBelowTheGlassAndTheReelAreaFollowsTheSettings) {
    TestHost testHost;
    testHost.SetScene({{"SPIN_BUTTON/X", "100"}, {"SPIN_BUTTON/Y", "200"}, {"SPIN_BUTTON/WIDTH", "50"}, {"SPIN_BUTTON/HEIGHT", "40"}});
    testHost.host.GlassOffset = 300;
    const auto owned = host::LoadGame(testHost.host, {.layers = {{"common"}}});
    Game& game = *owned;
    EXPECT_EQ(game.Platform->Settings->Ext<PrototypeSettings>().spinButton.y, 500);
    // A click at the layout's place is on the glass; one the offset lower is on the button.
    testHost.mouse = {120, 210};
    testHost.buttonsReleased = {MOUSE_LEFT};
    EXPECT_FALSE(game.Platform->Input->SpinPressed());
    testHost.mouse = {120, 510};
    testHost.buttonsReleased = {MOUSE_LEFT};
    EXPECT_TRUE(game.Platform->Input->SpinPressed());

    Settings& settings = ActiveSettings(game);
    settings.reelStripStart = {10, 20};
    settings.symbolWidth = 100;
    settings.symbolHeight = 80;
    settings.dividerWidth = 5;
    settings.dividerHeight = 2;
    CONFIGURE_REEL_AREA(game);
    const Area& reels = game.Platform->Settings->reelArea;
    EXPECT_EQ(reels.x, 10);
    EXPECT_EQ(reels.y, 320);
    EXPECT_EQ(reels.width, 520);
    EXPECT_EQ(reels.height, 244);
}

// A win cycle for the platform's exits to act on, where no layer below has made one.
void MakeWinCycle(Game& game) {
    if (!game.MainStates.winCycle) game.MainStates.winCycle = game.Make<WinCycle>("winCycle");
}

const Module winCycleModule{"tests/prototype", "MainStates/MainWinCycle", MakeWinCycle};

struct WinCycleExitTest : testing::Test {
    WinCycleExitTest() {
        game.GameResults["Main"].acts = {Act{}};
        game.MainUtility->allAwardsShown = game.BonusUtility->allAwardsShown = true;
    }
    bool Ends(bool spin) {
        testHost.keysPressed = spin ? std::set<int>{KEY_SPACE} : std::set<int>{};
        return game.MainStates.winCycle->ShouldTransitionStates("winCycle", false);
    }
    TestHost testHost;
    std::unique_ptr<Game> owned = host::LoadGame(testHost.host, {.layers = {{"common"}, {"tests/prototype"}}});
    Game& game = *owned;
};

TEST_F(WinCycleExitTest, TheMainCycleWaitsForSpinAndCreditsWhileTheBonusGoesOnByItself) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("wait"); };
    EXPECT_FALSE(winCycle.ShouldTransitionStates("paytable", false));
    // A finished main cycle stays until the player spins, and only with the credits for the bet.
    game.MainUtility->credits = 99;
    EXPECT_FALSE(Ends(false));
    EXPECT_FALSE(Ends(true));
    game.MainUtility->credits = 100;
    EXPECT_FALSE(Ends(false));
    EXPECT_TRUE(Ends(true));
    game.Autoplay->SpinsRemaining = 2;
    EXPECT_TRUE(Ends(false));
    game.Autoplay->SpinsRemaining = 0;
    // An act that leads to the bonus waits at low credits too, spin or not, until coins are put in.
    game.GameResults["Main"].acts[1].nextStageKey = "Bonus";
    game.MainUtility->credits = 99;
    EXPECT_FALSE(Ends(false));
    EXPECT_FALSE(Ends(true));
    game.MainUtility->credits = 100;
    EXPECT_TRUE(Ends(false));
    game.GameResults["Main"].acts[1].nextStageKey.reset();
    // A spin handed on to a new bet chimes; a finish that answers nothing stays in the win cycle.
    game.MainUtility->credits = 100;
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(PrototypeWinCycleExit(winCycle, "winCycle", [] { return true; }), "wait");
    EXPECT_THAT(testHost.log.Starting("Slot.PlaySound ReBet"), testing::SizeIs(1));
    game.MainUtility->finishAct->exec = [](FinishAct&, bool) { return std::string("invalid"); };
    testHost.keysPressed = {KEY_SPACE};
    EXPECT_EQ(PrototypeWinCycleExit(winCycle, "winCycle", [] { return true; }), "winCycle");
    // The free spins cost nothing: main credits below the bet do not hold the bonus.
    game.MainUtility->credits = 0;
    game.Stage = game.BonusStage;
    EXPECT_TRUE(Ends(false));
    game.RollupPlayer->index = 1;
    EXPECT_FALSE(Ends(false));
}

}  // namespace
}  // namespace rw::test
