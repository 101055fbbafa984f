#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/Wait.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM009/QIM009.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Options 2, 3, 5, 10, 4 and 1, of which option 4 (X10) is awarded, unless a case says otherwise.
host::Act PickAct(List<double> options = {2, 3, 5, 10, 4, 1}, List<int> picked = {3}) {
    return {.optionsList = std::move(options), .pickedList = std::move(picked)};
}

// A release that lasts its whole frame, as hosts report one, for the test host forgets it once asked.
struct HeldRelease {
    bool released = false;
};

bool ReleasedThisFrame(InputObject& self, int button) {
    return button == MOUSE_LEFT && self.game.Ext<HeldRelease>().released;
}

// Six regions 100 wide in a row from x = 100, y = 100.
struct QIM009 : LayerGame {
    explicit QIM009(std::string platform = "PROTOTYPE") : game(BootWith(platform)) {}

    Game& BootWith(const std::string& platform) {
        for (int region = 1; region <= PickRegions; ++region) {
            const std::string tag = Cat("PICK_REGION_", region);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * region)}, {tag + "/Y", "100"}, {tag + "/WIDTH", "90"}, {tag + "/HEIGHT", "90"}});
        }
        testHost.SetScene({{"PICK_FSWIN_TEXT_START/X", "700"}, {"PICK_FSWIN_TEXT_START/Y", "200"}});
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        Game& booted = Boot({{"families/QIM009"}});
        for (const std::string_view layer : {"TransitionFromBonus", "XPMeter"}) booted.LYT.Set(Cat("LAYERS.", layer), 100);
        booted.Input->GetMouseButtonReleased = ReleasedThisFrame;
        return booted;
    }
    Game& game;

    // The bonus stage at its pick act, after free games that won 250.00 on top of the 50.00 that the trigger carried in.
    void AtPickAct(host::Act pick = PickAct()) {
        game.GameResults["Main"].acts.push_back({});
        game.GameResults["Bonus"].acts = {std::move(pick)};
        game.Stage = game.BonusStage;
        game.MainUtility->winMeter = 5000;
        game.BonusUtility->winMeter = 30000;
    }
    void Release(std::optional<int> region) {
        game.Ext<HeldRelease>().released = region.has_value();
        if (region) testHost.mouse = {100.0 * *region + 45, 145};
    }
};

struct QIM009Test : testing::Test, QIM009 {};

// Whichever region is touched shows the awarded option; the region that would have shown it shows the touched one's.
TEST_F(QIM009Test, TheTouchedRegionShowsTheAwardedOption) {
    AtPickAct();
    struct Case {
        int touched;
        List<int> shows;
    };
    for (const Case& c : {Case{2, {1, 4, 3, 2, 5, 6}}, {4, {1, 2, 3, 4, 5, 6}}, {6, {1, 2, 3, 6, 5, 4}}}) {
        Release(c.touched);
        EXPECT_EQ(TouchRegion(game, {}), c.touched);
        EXPECT_EQ(PickProgressionOf(game).IndexToOption, c.shows) << c.touched;
    }
    Release(1);
    testHost.mouse = {100, 145};
    EXPECT_EQ(TouchRegion(game, {}), 0) << "an edge is outside";
}

TEST_F(QIM009Test, TheMultiplierCountsOnePerBounceUpToTheAwardedOne) {
    AtPickAct();
    Component& bounce = *game.TransitionStates.Find("PickBounce")->As<TransitionState>().Components[3];
    for (const auto& [loops, shown] : {std::pair{0, 1}, {4, 5}, {9, 10}, {12, 10}}) {
        bounce.Innermost().LoopCount = loops;
        EXPECT_EQ(CountedMultiplier(game, "PickBounce", 3), shown) << loops;
    }
}

// The pick act starts the pick, also when it comes while an answer is outstanding; the free-spins win leaves out what the
// trigger carried in, and all of it is the free games' when the layout rolled the trigger's win up before.
TEST_F(QIM009Test, ThePickActStartsThePickWithTheFreeGamesWin) {
    AtPickAct();
    EXPECT_EQ(BonusWin(game), -1);
    EXPECT_EQ(game.BonusUtility->newBet->StartSpin(), "IntoPick");
    EXPECT_EQ(BonusWin(game), 25000);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.StopSound Underscore"));

    BonusWin(game) = -1;
    game.WAIT_FOR_SERVER_RESPONSE = true;
    EXPECT_EQ(game.BonusUtility->newBet->StartSpin(), "wait");
    game.WAIT_FOR_SERVER_RESPONSE = false;
    EXPECT_EQ(game.MainStates.wait->DeriveNextState("spin")->Name, "IntoPick");
    EXPECT_EQ(BonusWin(game), 25000);

    game.LYT.Set("PRESENTATION.PRE_ROLL_UP", "TRUE");
    game.BonusUtility->newBet->StartSpin();
    EXPECT_EQ(BonusWin(game), 30000);

    game.GameResults["Bonus"].acts[1].stops = {1, 2, 3, 4, 5};
    EXPECT_EQ(game.BonusUtility->newBet->StartSpin(), "spin") << "an act with stops spins";
    EXPECT_EQ(game.MainStates.wait->DeriveNextState("spin")->Name, "spin");
}

TEST(QIM009PickAct, AnActThatNoPickCouldShowIsRefused) {
    for (const host::Act& bad :
         {PickAct({2, 3, 5, 10, 4}), PickAct({2, 3, 5, 10, 4, 1}, {}), PickAct({2, 3, 5, 10, 4, 1}, {6}),
          PickAct({2, 3, 5, 10, 4, 1}, {-1}), PickAct({2, 3, 5, 2.5, 4, 1}), PickAct({2, 3, 5, 0, 4, 1}), PickAct({2, 3, 5, -3, 4, 1})}) {
        QIM009 fresh;
        fresh.AtPickAct(bad);
        EXPECT_THROW(fresh.game.BonusUtility->newBet->StartSpin(), Error);
    }
}

// The whole chain pays the free-spins win times the multiplier less once, and lands in the main stage's return.
TEST_F(QIM009Test, TheChainRollsUpTheMultipliedWinAndReturns) {
    testHost.slot.movies = {"PickBounce3"};
    testHost.slot.movieFrames = 1;
    game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 100);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    AtPickAct();
    const Money credits = game.BonusUtility->credits;
    game.CurrentBonusState = game.States().Find(game.BonusUtility->newBet->StartSpin());
    if (!game.CurrentBonusState) game.CurrentBonusState = game.TransitionStates.Find("IntoPick");
    const Ref<State> returnState = game.Make<State>("returnFromBonus");
    returnState->exec = [](State& self) { return Ref<State>(self); };
    game.MainStates.Add(returnState);
    for (int frame = 0; frame < 600 && game.CurrentBonusState->Name != "returnFromBonus"; ++frame) {
        Release(game.CurrentBonusState->Name == "PickLoop" ? std::optional(3) : std::nullopt);
        testHost.now += 0.1;
        host::Frame(game);
    }
    EXPECT_EQ(game.CurrentBonusState->Name, "returnFromBonus");
    EXPECT_EQ(game.BonusUtility->credits - credits, 25000 * 9);
    EXPECT_EQ(game.BonusUtility->winMeter, 30000 + 25000 * 9);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawString PickAward3 \"10X\" 0 0"));
}

TEST_F(QIM009Test, OnlyTheFreeGamesMergeTheirBonusAwards) {
    const auto award = [](int type, int win, int count, int reel) {
        return host::Award{
            .win = win, .type = type, .involved = {{.reel = reel, .segment = 1}, {.reel = reel, .segment = 2}}, .ofAKindCount = count};
    };
    testHost.attributes[1] = "Bonus";
    List<host::Award> awards{award(1, 100, 3, 1), award(5, 50, 3, 2), award(1, 200, 4, 3)};
    Spin& spin = *game.MainStates.spin;
    List<host::Award> inMain = awards;
    spin.ModifyAwardList(inMain);
    EXPECT_EQ(inMain.size(), 3) << "the main stage keeps its list";
    game.Stage = game.BonusStage;
    spin.ModifyAwardList(awards);
    ASSERT_EQ(awards.size(), 2);
    EXPECT_EQ(awards[1].type, 5);
    const host::Award& merged = awards[2];
    EXPECT_EQ(std::tuple(merged.win, merged.ofAKindCount, merged.involved.size()), std::tuple(Money(300), 7, 3));
    EXPECT_EQ(merged.involved[3].reel, 3);
    List<host::Award> single{award(1, 100, 3, 1), award(5, 50, 3, 2)};
    spin.ModifyAwardList(single);
    EXPECT_EQ(single[2].ofAKindCount, 3) << "one bonus award moves to the end";
}

TEST_F(QIM009Test, ARollupIsSilentDuringATransitionChain) {
    RollupPlayer& player = *game.RollupPlayer;
    player.index = 2;
    EXPECT_EQ(player.GetRollupSounds(100, 100).rollup, "Rollup2");
    game.CurrentTransition = game.TransitionStates.Find("PickRollup");
    const RollupSounds silent = player.GetRollupSounds(100, 100);
    EXPECT_EQ(silent.rollup + silent.term, "");
}

// The regions follow a reloaded layout.
TEST_F(QIM009Test, EveryCalculationReadsTheRegionsAfresh) {
    Settings& settings = *game.Settings2;
    EXPECT_EQ(settings.Ext<PickSettings>().PickButtons[2].x, 200);
    EXPECT_EQ(settings.Ext<PickSettings>().PickBonus.FSWin.Start, (Point{700, 200}));
    testHost.SetScene({{"PICK_REGION_2/X", "250"}});
    settings.CalculateSettings({3, 3, 3, 3, 3}, std::nullopt);
    EXPECT_EQ(settings.Ext<PickSettings>().PickButtons[2].x, 250);
    EXPECT_FALSE(settings.messageArea);
    EXPECT_TRUE(settings.animationsLoop);
}

// The pick game shows as the last real free game: n of n.
TEST(QIM009Phone, TheCounterLeavesThePickGameOut) {
    QIM009 phone("SMARTPHONE");
    Game& game = phone.game;
    game.Stage = game.BonusStage;
    for (int spin = 1; spin <= 10; ++spin) game.StoredBonusSpins.push_back({.acts = {{.stops = {1, 1, 1, 1, 1}}}});
    game.StoredBonusSpins.push_back({.acts = {PickAct()}});
    game.BonusUtility->totalFreeSpinsMeter = 11;
    phone.testHost.spinsPlayed = 11;
    game.SystemText->Update->FGCounter();
    EXPECT_THAT(phone.testHost.log.lines,
                testing::IsSupersetOf({"Bonus.SetVarValue REMAINING_GAMES 10", "Bonus.SetVarValue TOTAL_GAMES 10"}));
    EXPECT_EQ(RealFreeGames(game), 10);
}

// The family's own interface set-up and messages: a double feature keeps the single feature's widget positions, and the
// messages switch the free-spins indicator, never the logo.
TEST(QIM009Phone, ADoubleFeatureKeepsTheSingleFeaturesPlacesAndTheLogoIsLeftAlone) {
    QIM009 phone("SMARTPHONE");
    Game& game = phone.game;
    phone.testHost.SetScene({{"WIN/FEATURE_X", "300"}, {"WIN/DOUBLE_FEATURE_X", "500"}});
    game.Settings2->FeatureIndicators = 2;
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    game.Platform->UI->Customize();
    EXPECT_EQ(phone.testHost.scene["WIN/X"], "300");
    EXPECT_EQ(ui.DrawFeatureMeters.Get(), ui.DrawDoubleFeatureOverlay.Get());
    phone.testHost.log.lines.clear();
    ui.DrawSystemMessages();
    EXPECT_THAT(phone.testHost.log.Starting("ShowWidget"), testing::ElementsAre("ShowWidget FreeSpinsIndicator 0"));
    EXPECT_THAT(phone.testHost.log.lines, testing::Contains(testing::StartsWith("Slot.DrawString common_MsgAreaCenter")));
}

}  // namespace
}  // namespace rw::test
