#include <cmath>
#include <numbers>
#include <optional>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/Transition/Components.h"
#include "common/TransitionState.h"
#include "families/QIM243/QIM243.h"
#include "families/QIM243/Wheel.h"
#include "host/Keys.h"
#include "tests/common/LayerTest.h"
#include "tests/common/Presentation.h"
#include "tests/families/QIM243/Layout.h"

namespace rw::test {
namespace {

using namespace QIM243;
using Awards = List<host::Award>;

constexpr int BonusSymbol = 1, Ordinary = 3;
constexpr double TwoPi = 2 * std::numbers::pi;

// The count that the host sends with a tier's pay at a bet of 100: the tier's index plus one (Minor 1, Major 2, Grand 4).
int HostCount(long long win) {
    switch (win / 100) {
        case 20:
            return 2;
        case 50:
            return 3;
        case 100:
            return 5;
        default:
            return 3;
    }
}
host::Award Scatter(long long win, std::optional<int> count = std::nullopt) {
    return {.win = Money(win), .type = BonusSymbol, .ofAKindCount = count.value_or(HostCount(win)), .outcomeType = "ScatterRecord"};
}
host::Award BonusWays() {
    return {.win = Money(0), .type = BonusSymbol, .ofAKindCount = 3, .outcomeType = "Ways"};
}
host::Award Pick() {
    return {.win = Money(0), .type = std::nullopt, .outcomeType = "PickBonus"};
}
host::Award Line(long long win) {
    return {.win = Money(win), .type = Ordinary, .ofAKindCount = 3, .outcomeType = "Ways"};
}

struct Wheel : LayerGame {
    Game& game = BootWheel();

    Game& BootWheel(std::string_view wedges = "13213413") {
        SettingsScenes(testHost);
        WheelLayout(testHost, wedges);
        testHost.slot.movies.insert("B1");
        return Boot({{"features/SCATTERTALLEX"}, {"families/QIM243"}});
    }

    // The act of the main spin, with the pick's options 10, 15, 20 and the second picked.
    host::Act& Act(Awards awards) {
        host::Act act{.awards = std::move(awards)};
        for (const host::Award& award : act.awards) act.win += award.win;
        act.optionsList = {10, 15, 20};
        act.pickedList = {1};
        game.GameResults["Main"].acts = {act};
        game.MainUtility->CurrentAct = 1;
        return game.CurrentAct();
    }

    std::string Intake(Awards awards) {
        host::Act& act = Act(std::move(awards));
        MainWays(game).parseWheelAward(act.awards);
        return game.MainUtility->parseAwards->DetermineNextState(act.awards);
    }
};
struct WheelTest : testing::Test, Wheel {};

TEST_F(WheelTest, AnActWithoutTheWheelsAwardsIsLeftAsItCame) {
    game.MainUtility->allAwardsShown = true;
    MainWays(game).returnFromWheel = true;
    Intake({Line(500)});
    EXPECT_FALSE(WheelOf(game).triggered);
    EXPECT_EQ(game.CurrentAct().awards.size(), 1);
    EXPECT_EQ(game.CurrentAct().win, Money(500));
    EXPECT_FALSE(game.MainUtility->allAwardsShown);
    EXPECT_FALSE(MainWays(game).returnFromWheel);
}

// The bonus symbol's ways award alone is a free-games wheel; a credit award of a tier is taken out of the act and its win
// with it; the pick award never reaches the win cycle. One award left goes to the win cycle, more to the animation.
TEST_F(WheelTest, TheIntakeTakesTheWheelsAwardsOutAndSteersTowardsTheWheel) {
    EXPECT_EQ(Intake({BonusWays(), Pick()}), "winCycle");
    const WheelAward& free = WheelOf(game);
    EXPECT_EQ(free.win, FreeGamesCode);
    EXPECT_EQ(free.ammount, Money(-1));
    EXPECT_FALSE(free.award);
    EXPECT_EQ(free.freeSpins, 15);
    EXPECT_EQ(game.CurrentAct().awards.size(), 1);
    EXPECT_EQ(game.CurrentAct().nextStageKey, "WheelIntro");

    EXPECT_EQ(Intake({Scatter(100 * 100), BonusWays(), Pick()}), "winCycle");
    EXPECT_EQ(WheelOf(game).win, Grand);
    EXPECT_EQ(WheelOf(game).ammount, Money(100 * 100));
    EXPECT_EQ(game.CurrentAct().win, Money(0));
    EXPECT_EQ(Intake({Line(300), Scatter(20 * 100), BonusWays(), Pick()}), "animate");
    EXPECT_EQ(WheelOf(game).win, Minor);
    EXPECT_EQ(game.CurrentAct().win, Money(300));

    Intake({Line(300), Pick()});
    EXPECT_FALSE(WheelOf(game).triggered);
    EXPECT_EQ(game.CurrentAct().awards.size(), 1);
}

// A credit award of no tier cannot be shown by the wheel: it stays in the act with its win, and the win cycle pays it.
TEST_F(WheelTest, ACreditAwardOfNoTierStaysInTheActAndIsPaid) {
    const std::string next = Intake({Line(300), Scatter(777)});
    EXPECT_FALSE(WheelOf(game).triggered);
    EXPECT_EQ(game.CurrentAct().win, Money(1077));
    EXPECT_EQ(game.CurrentAct().awards.size(), 2);
    EXPECT_NE(next, "winCycle");
    EXPECT_NE(game.CurrentAct().nextStageKey, "WheelIntro");
    // Beside the bonus symbols' ways award, before or after it, the wheel is the free games' and the award is still paid.
    for (Awards awards : {Awards{Scatter(777), BonusWays(), Pick()}, Awards{BonusWays(), Scatter(777), Pick()}}) {
        Intake(std::move(awards));
        EXPECT_EQ(WheelOf(game).win, FreeGamesCode);
        EXPECT_EQ(WheelOf(game).ammount, Money(-1));
        EXPECT_FALSE(WheelOf(game).award);
        EXPECT_EQ(game.CurrentAct().win, Money(777));
        EXPECT_EQ(game.CurrentAct().awards.size(), 2);
    }
}

TEST_F(WheelTest, ACashAwardStaysAndHoldsItsBannerFromTheIntake) {
    game.BannerManager->EnableBanner("STAwardedBanner", false);
    Intake({{.win = Money(200), .type = 12, .outcomeType = "ScatterTallex"}});
    EXPECT_EQ(game.CurrentAct().awards.size(), 1);
    EXPECT_TRUE(MainWays(game).STAwarded);
    EXPECT_TRUE(game.BannerManager->frozen);
    MainWays(game).killSTBanner();
    EXPECT_FALSE(MainWays(game).STAwarded);
}

TEST_F(WheelTest, TheBonusStageNeverSteersIntoTheWheel) {
    Intake({BonusWays(), Pick()});
    game.GameResults["Bonus"].acts = {game.CurrentAct()};
    game.Stage = game.BonusStage;
    EXPECT_NE(game.MainUtility->parseAwards->DetermineNextState(game.CurrentAct().awards), "winCycle");
    game.Stage = game.MainStage;
}

// The spin module seeds the wheel's generator by the calendar and throws six draws away; the model, loaded after it, seeds
// it again by the process clock. Both in whole seconds.
TEST(WheelSeeds, TheWheelSeedsByTheCalendarThenByTheProcessClock) {
    LayerGame booted;
    TestHost& host = booted.testHost;
    SettingsScenes(host);
    WheelLayout(host, "13213413");
    host.wallTime = 1767225600.75;
    host.now = 42.5;
    booted.Boot({{"features/SCATTERTALLEX"}, {"families/QIM243"}});
    // The framework's progressive presentation and reel-spin sounds seed by the calendar first, as they load.
    ASSERT_EQ(host.seeds.size(), 4);
    EXPECT_EQ(host.seeds[2].first, 1767225600);
    EXPECT_EQ(host.seeds[3].first, 42);
    EXPECT_EQ(host.seeds[3].second - host.seeds[2].second, 6);
}

// Minor is on wedges 1, 4 and 7: the host's draw picks among them. A free-games wheel stops only where its count shows.
TEST_F(WheelTest, TheWheelStopsOnAWedgeOfTheAwardsTier) {
    WheelProgression& wheel = WheelProgressionOf(game);
    // Each wheel throws three draws away before it chooses.
    for (const auto& [draw, wedge] : {std::pair{0.0, 1}, {0.5, 4}, {0.9, 7}}) {
        Intake({Scatter(20 * 100), BonusWays(), Pick()});
        testHost.randoms = {0.99, 0.99, 0.99, draw};
        wheel.Setup();
        EXPECT_EQ(wheel.WinIndex, wedge) << draw;
        EXPECT_EQ(wheel.GetWin(), std::pair(Money(20 * 100), std::string("Minor")));
    }
    ASSERT_EQ(wheel.Options.size(), 8);
    EXPECT_EQ(wheel.Options[2], std::pair(std::string("FG"), 10.0));
    EXPECT_EQ(wheel.Options[5], std::pair(std::string("FG"), 15.0));
    EXPECT_EQ(wheel.Options[8], std::pair(std::string("FG"), 20.0));
    Intake({BonusWays(), Pick()});
    wheel.Setup();
    EXPECT_EQ(wheel.WinIndex, 5);
    EXPECT_EQ(wheel.GetWin().second, "FG");
}

// The wedge shown is the tier whose index is one below the award's count, negative or not; nothing compares it with the
// amount paid, which stays the award's win.
TEST_F(WheelTest, TheWedgeShownFollowsTheAwardsCount) {
    WheelProgression& wheel = WheelProgressionOf(game);
    for (const auto& [count, tier, wedge] : {std::tuple{2, "Minor", 1}, {3, "Major", 3}, {-3, "Major", 3}, {5, "Grand", 6}}) {
        SCOPED_TRACE(count);
        Intake({Scatter(50 * 100, count), BonusWays(), Pick()});
        testHost.randoms = {0.99, 0.99, 0.99, 0.0};
        wheel.Setup();
        EXPECT_EQ(wheel.WinIndex, wedge);
        EXPECT_EQ(wheel.GetWin(), std::pair(Money(50 * 100), std::string(tier)));
    }
}

// A wedge character of no tier, and a tier on no wedge, are errors of the configuration that are said: the award stands.
TEST_F(WheelTest, AConfigurationWithoutTheAwardsTierStillPaysTheAward) {
    WheelProgression& wheel = WheelProgressionOf(game);
    game.LYT.Set("FEATURE.WHEEL.WEDGE_CONFIG.MULT1", "1129");
    Intake({Scatter(100 * 100), BonusWays(), Pick()});
    testHost.printed.clear();
    wheel.Setup();
    ASSERT_EQ(wheel.Options.size(), 4);
    EXPECT_EQ(wheel.Options[4].first, "");
    EXPECT_THAT(testHost.printed, testing::Contains(testing::HasSubstr("names no tier: 9")));
    EXPECT_THAT(testHost.printed, testing::Contains(testing::HasSubstr("no instance of: Grand(4)")));
    EXPECT_EQ(wheel.WinIndex, 1);
    EXPECT_EQ(wheel.GetWin(), std::pair(Money(100 * 100), std::string("Grand")));
}

// A count that no wedge shows is an error of the configuration: the wheel still stops on a free-games wedge.
TEST_F(WheelTest, ACountOnNoWedgeStillStopsOnAWedgeOfItsTier) {
    WheelProgression& wheel = WheelProgressionOf(game);
    host::Act& act = Act({BonusWays(), Pick()});
    act.pickedList = {};
    act.optionsList = {10, 15, 20, 25};
    act.pickedList = {3};
    MainWays(game).parseWheelAward(act.awards);
    testHost.printed.clear();
    wheel.Setup();
    EXPECT_EQ(std::count_if(testHost.printed.begin(), testHost.printed.end(),
                            [](const std::string& line) { return line.find("no instance of: FG(3)") != std::string::npos; }),
              3);
    EXPECT_EQ(wheel.Options[wheel.WinIndex].first, "FG");
}

struct SpinningWheel : Wheel {
    WheelSpin& spin = WheelSpinOf(game);
    WheelProgression& wheel = WheelProgressionOf(game);

    void Enter(Awards awards) {
        for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()})
            static_cast<Grid<int>&>(utility->VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, 4));
        Intake(std::move(awards));
        wheel.Setup();
        GiveRollupTiers(game);
        game.CurrentMainState = game.MainStates.Find("WheelSpin");
        Frame();
    }
    void Frame() {
        testHost.now += 1.0 / 60;
        host::Frame(game);
    }
    // The test host answers a release once; the spin state reads it in its update.
    void Release() {
        testHost.buttonsReleased.insert(MOUSE_LEFT);
        spin.Update();
        Frame();
    }
    // Dragged along the rim, clockwise from the top for a positive angle, in steps of a tenth of a radian.
    void Drag(double from, double to) {
        testHost.buttonsHeld.insert(MOUSE_LEFT);
        const double step = to > from ? 0.1 : -0.1;
        for (double angle = from; step > 0 ? angle <= to + 1e-9 : angle >= to - 1e-9; angle += step) {
            testHost.mouse = {720 + 200 * std::sin(angle), 450 - 200 * std::cos(angle)};
            Frame();
        }
        testHost.buttonsHeld.clear();
        spin.previousPoint.reset();
    }
    // The wedge under the pointer: the one whose centre line stands at a whole number of turns.
    int WedgeUnderPointer() const {
        const int wedges = wheel.Options.size();
        const double turn = std::fmod(-spin.rotation, TwoPi) + (spin.rotation > 0 ? TwoPi : 0);
        return static_cast<int>(std::lround(turn / TwoPi * wedges)) % wedges + 1;
    }
};
struct SpinningWheelTest : testing::Test, SpinningWheel {};

// Released without a drag, the wheel turns 2 + MINIMUM_SPINS - (W - 1) / n turns in SPIN_TIME and stops on wedge W at rest.
TEST_F(SpinningWheelTest, TheSpinEndsOnTheStopWedgeAtSpinTime) {
    Enter({Scatter(100 * 100), BonusWays(), Pick()});
    ASSERT_EQ(wheel.WinIndex, 6);
    Release();
    const double turns = 2 + 3 - 5.0 / 8;
    EXPECT_NEAR(spin.targetRotation, turns * TwoPi, 1e-9);
    EXPECT_NEAR(spin.startVelocity + spin.acceleration * 4, 0, 1e-9);
    for (int frame = 0; frame < 60 * 10 && spin.spinning; ++frame) Frame();
    EXPECT_NEAR(testHost.now - spin.SpinStartTime, 4, 1.0 / 30);
    EXPECT_EQ(spin.rotation, spin.targetRotation);
    EXPECT_EQ(WedgeUnderPointer(), 6);
    EXPECT_EQ(game.CurrentMainState->Name, "WheelReveal");
}

// Drags forward add whole turns and change nothing of the stop; backwards the wheel gives at most 30 degrees.
TEST_F(SpinningWheelTest, DragsTurnTheWheelButNeverChooseTheWedge) {
    Enter({Scatter(50 * 100), BonusWays(), Pick()});
    Drag(0.2, 1.4);
    EXPECT_NEAR(spin.rotation, 0.0001 + 1.2, 1e-9);
    Drag(1.4, 0.2);
    EXPECT_NEAR(spin.rotation, 0.0001 + 1.2 - 0.52359, 1e-9);
    Drag(0.2, 0.3);
    EXPECT_NEAR(spin.backwardTurn, 0, 1e-12);
    EXPECT_NEAR(spin.rotation, 0.0001 + 1.2 - 0.52359 + 0.1, 1e-9);
    Release();
    for (int frame = 0; frame < 60 * 10 && spin.spinning; ++frame) Frame();
    EXPECT_EQ(WedgeUnderPointer(), wheel.WinIndex);
}

// A credit wheel rolls its award into the meters, then puts it back into the act for the return win cycle, without the
// bonus symbol's trigger; the return win cycle pays no free-games win again.
TEST_F(SpinningWheelTest, ACreditWheelRollsUpAndHandsItsAwardBack) {
    Enter({Line(300), Scatter(100 * 100), BonusWays(), Pick()});
    const Money credits = game.MainUtility->credits;
    game.BonusUtility->winMeter = Money(4444);
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    Release();
    for (int frame = 0; frame < 60 * 30 && game.CurrentMainState->Name != "returnFromBonusWinCycle"; ++frame) Frame();
    ASSERT_EQ(game.CurrentMainState->Name, "returnFromBonusWinCycle");
    // The celebration banner wrote the amount in dollars as the jackpot meter does, with its cents.
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString Meter"), testing::Contains(testing::HasSubstr("\"$100.00\"")));
    Frame();
    EXPECT_EQ(game.MainUtility->credits, credits + Money(100 * 100));
    const host::Act& act = game.CurrentAct();
    ASSERT_EQ(act.awards.size(), 2);
    EXPECT_EQ(act.awards[2].outcomeType, "ScatterRecord");
    EXPECT_EQ(act.win, Money(300 + 100 * 100));
    EXPECT_FALSE(act.nextStageKey);
    EXPECT_FALSE(WheelOf(game).triggered);
    EXPECT_TRUE(MainWays(game).returnFromWheel);
    EXPECT_FALSE(MainWays(game).inRandomAward);
    EXPECT_FALSE(wheel.IsActive());
}

// A credit wheel's roll-up lasts at least three seconds, slammed at once or not: two before it counts as done, one after.
TEST_F(SpinningWheelTest, TheRollupHoldsThreeSecondsThoughSlammedAtOnce) {
    static bool pressed;
    pressed = false;
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return pressed; };
    Enter({Scatter(20 * 100), BonusWays(), Pick()});
    Release();
    for (int frame = 0; frame < 60 * 20 && game.CurrentMainState->Name != "WheelRevealRollup"; ++frame) Frame();
    ASSERT_EQ(game.CurrentMainState->Name, "WheelRevealRollup");
    const double entered = testHost.now;
    pressed = true;
    Frame();
    pressed = false;
    EXPECT_FALSE(game.RollupPlayer->IsRollingUp());
    for (int frame = 0; frame < 60 * 10 && game.CurrentMainState->Name == "WheelRevealRollup"; ++frame) Frame();
    EXPECT_NEAR(testHost.now - entered, 3, 0.1);
}

// A layout without a reveal time says so on every frame, and the reveal waits for the spin button.
TEST_F(SpinningWheelTest, ARevealWithoutItsTimeWaitsForTheSpinButton) {
    game.LYT.Erase("FEATURE.WHEEL.REVEAL_DURATION");
    static bool pressed;
    pressed = false;
    game.Platform->Input->SpinPressed = [](PlatformInput&) { return pressed; };
    Enter({Scatter(20 * 100), BonusWays(), Pick()});
    Release();
    for (int frame = 0; frame < 60 * 10 && game.CurrentMainState->Name != "WheelReveal"; ++frame) Frame();
    ASSERT_EQ(game.CurrentMainState->Name, "WheelReveal");
    testHost.printed.clear();
    for (int frame = 0; frame < 60 * 10; ++frame) Frame();
    EXPECT_EQ(game.CurrentMainState->Name, "WheelReveal");
    EXPECT_EQ(std::count_if(testHost.printed.begin(), testHost.printed.end(),
                            [](const std::string& line) {
                                return line.find("need to define LYT.FEATURE.WHEEL.REVEAL_DURATION") != std::string::npos;
                            }),
              60 * 10);
    pressed = true;
    Frame();
    EXPECT_EQ(game.CurrentMainState->Name, "WheelRevealRollup");
}

TEST_F(SpinningWheelTest, AFreeGamesWheelLeadsIntoTheFreeGamesWithTheActsWinUnchanged) {
    testHost.slot.sounds.insert("WheelFGWin");
    Enter({Line(300), BonusWays(), Pick()});
    const Money credits = game.MainUtility->credits;
    Release();
    for (int frame = 0; frame < 60 * 30 && game.CurrentMainState->Name.starts_with("Wheel"); ++frame) Frame();
    EXPECT_EQ(game.CurrentAct().nextStageKey, "Bonus");
    EXPECT_EQ(game.CurrentAct().win, Money(300));
    EXPECT_EQ(game.MainUtility->credits, credits);
    EXPECT_EQ(wheel.ProgressiveEarned, "FG");
    EXPECT_GT(testHost.log.Starting("Slot.PlaySound WheelFGWin").size(), 0);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// The pop-ups' numbers fade in from 1 s over 0.5 s and out from 2 s over 0.5 s, in the large font throughout.
TEST_F(WheelTest, TheRetriggerPopUpsShowMoviesSoundsAndFadingNumbers) {
    for (const auto& [key, value] : {std::pair{"FADEIN", 1.0}, {"FADEIN_DURATION", 0.5}, {"FADEOUT", 2.0}, {"FADEOUT_DURATION", 0.5}})
        game.LYT.Set(Cat("PRESENTATION.TRANSITION.RETRIGGER_", key), value);
    Transition& t = *game.Transition;
    t.SetUpRetriggerComponents();
    Components& addSpins = t.RetriggerComponents["AddSpins"]->items;
    ASSERT_EQ(addSpins.size(), 3);
    EXPECT_EQ(addSpins[1]->GetAsset(), "FGRetriggerAddSpins");
    // One cap text serves both pop-ups that show the cap.
    EXPECT_EQ(t.RetriggerComponents["AddOneSpin"]->items[3].get(), t.RetriggerComponents["LimitReached"]->items[3].get());
    game.GameResults["Main"].acts = {{.nextStageSpins = 5}};
    std::vector<std::string> alphas;
    game.Slot->DrawString.Wrap([](Previous<&Surface::DrawString>, Surface& self, std::string_view font, std::string_view text, double,
                                  double, int, Align, const Tint& color, std::optional<double>, std::optional<double>,
                                  const StringOptions&) { self.game.Print("{} {} {:.2f}", font, text, color ? color->alpha : 1.0); });
    for (const double time : {0.5, 1.25, 1.75, 2.25, 3.0}) {
        testHost.printed.clear();
        addSpins[3]->Present(time, 1);
        alphas.push_back(testHost.printed.empty() ? "none" : testHost.printed.back());
    }
    EXPECT_THAT(alphas, testing::ElementsAre("LargeRetriggerFont 5 0.00", "LargeRetriggerFont 5 0.50", "LargeRetriggerFont 5 1.00",
                                             "LargeRetriggerFont 5 0.50", "LargeRetriggerFont 5 0.00"));
}

// Back from the free games, the banner follows the main act's first award.
TEST_F(WheelTest, TheBannerAfterTheFreeGamesFollowsTheFirstAward) {
    BannerManager& banners = *game.BannerManager;
    for (const auto& [first, banner, ways] : {std::tuple{Line(300), "WaysBanner", 6},
                                              {BonusWays(), "Blank", 0},
                                              {host::Award{.type = 12, .outcomeType = "ScatterTallex"}, "STAwardedBanner", 3}}) {
        host::Act& act = Act({first});
        act.ways = std::map<int, int>{{Ordinary, 6}};
        banners.WIN_BANNER_QTY = 3;
        game.MainUtility->CurrentAward = 2;
        banners.GoTo = [](BannerManager& self, std::string_view tag, bool) -> std::optional<int> {
            self.game.Print("GoTo {}", tag);
            return std::nullopt;
        };
        testHost.printed.clear();
        game.TransitionStates.Slot<TransitionState>("Mathscreen")->SwapStages();
        EXPECT_EQ(testHost.printed.back(), Cat("GoTo ", banner));
        EXPECT_EQ(banners.WIN_BANNER_QTY, ways) << banner;
        EXPECT_EQ(game.MainUtility->CurrentAward, 1);
    }
}

}  // namespace
}  // namespace rw::test
