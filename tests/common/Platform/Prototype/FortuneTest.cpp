#include <limits>

#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/MainUtility/MainNewBet.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "tests/common/Platform/Prototype/FernwickFixture.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST_F(FernwickTest, AnOptionDecodesToAColourAndCreditsOrSpins) {
    FortunePick& pick = game.Ext<FortunePick>();
    const std::optional<PickResult> credits = pick.ProcessResult(235, std::nullopt);
    EXPECT_EQ(credits->color, 3);
    EXPECT_EQ(credits->priority, 0);
    EXPECT_EQ(credits->value, 35);
    const std::optional<PickResult> spins = pick.ProcessResult(158, 3);
    EXPECT_EQ(spins->color, 2);
    EXPECT_EQ(spins->priority, 1);
    EXPECT_EQ(spins->value, 40);
    EXPECT_EQ(spins->featureName, "FortuneBaseSpin");
    EXPECT_EQ(spins->multiplier, 1);
    EXPECT_EQ(pick.ProcessResult(158, 2)->multiplier, 2);
    EXPECT_EQ(pick.ProcessResult(165, std::nullopt)->featureName, "FortuneWildSpin");
}

TEST_F(FernwickTest, TheQueueCountsDownEachRunAndMarksAChangeOfFeature) {
    Result({Act{}});
    utility().AddFortuneSpins("FortuneBaseSpin", 2);
    utility().AddFortuneSpins("FortuneWildSpin", 1);
    utility().AddFortuneSpins("FortuneWildSpin", 0);
    ASSERT_EQ(fortune().queuedSpin.size(), 3);
    EXPECT_EQ(fortune().queuedSpin[1].spins, 2);
    EXPECT_EQ(fortune().queuedSpin[2].spins, 1);
    game.Event->Trigger("MainSpin:DetermineNextState");
    EXPECT_FALSE(utility().nextFeature);
    game.Event->Trigger("MainSpin:DetermineNextState");
    EXPECT_EQ(utility().nextFeature, "FortuneWildSpin");
    game.Event->Trigger("MainSpin:DetermineNextState");
    EXPECT_TRUE(fortune().queuedSpin.empty());
    // An empty queue stays empty; a cascade with awards goes on within its spin.
    game.Event->Trigger("MainSpin:DetermineNextState");
    utility().AddFortuneSpins("FortuneBaseSpin", 1);
    game.MainUtility->tumbling = true;
    game.CurrentAct().awards.push_back({});
    game.Event->Trigger("MainSpin:DetermineNextState");
    EXPECT_EQ(fortune().queuedSpin.size(), 1);
}

// The wheel lands the act's stop t on segment 4 whichever way it turns.
struct WheelTest : FernwickTest {
    List<int> Land(std::string_view direction, int stop) {
        game.LYT.Set("SPINNER.DIRECTION.REEL1", direction);
        Act act;
        act.stops = {-1, -1, -1, -1, stop};
        List<int>& strip = act.Ext<FortuneAct>().FortuneSpinReel[5];
        for (int symbol = 0; symbol < 10; ++symbol) strip.push_back(symbol);
        Result({act});
        FortuneReelSpinner& spinner = FortuneReelSpinnerOf(game);
        (*spinner.Start)();
        for (int frame = 0; frame < 2000 && !(*spinner.Update)(); ++frame) Advance(1.0 / 60);
        return fortune().visibleSymbols;
    }
};

TEST_F(WheelTest, TheWheelLandsTheStopOnTheCaptureSegment) {
    EXPECT_THAT(Land("Down", 5), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(Land("Down", 0), ElementsAre(7, 8, 9, 0, 1));
    EXPECT_THAT(Land("Up", 5), ElementsAre(2, 3, 4, 5, 6));
    EXPECT_THAT(Land("Up", 0), ElementsAre(7, 8, 9, 0, 1));
}

TEST_F(WheelTest, AnActWithoutAStopOnTheWheelLeavesItAsItStands) {
    const List<int> before = fortune().visibleSymbols;
    Act act;
    act.stops = {-1, -1, -1, -1, -1};
    Result({act});
    FortuneReelSpinner& spinner = FortuneReelSpinnerOf(game);
    (*spinner.Start)();
    EXPECT_TRUE((*spinner.Update)());
    EXPECT_EQ(fortune().visibleSymbols, before);
}

TEST_F(WheelTest, ASymbolIsCutToTheWheelsWindow) {
    FortuneReel& wheel = game.Reel->Ext<FortuneReel>();
    const auto [crossing, atTop] = wheel.GetFortuneSpinSourceRect(560, -1455, 1, 1, false, 0, 1);
    EXPECT_EQ(crossing, (Rect{0, 100, 540, 490}));
    EXPECT_EQ(atTop.y, -1355);
    EXPECT_EQ(wheel.GetFortuneSpinSourceRect(560, -1845, 1, 1, false, 0, 1).first, (Rect{0, 0, 0, 0}));
    EXPECT_EQ(wheel.GetFortuneSpinSourceRect(560, 1000, 1, 5, false, 0, 1).first, (Rect{0, 0, 540, 175}));
    EXPECT_FALSE(wheel.GetFortuneSpinSourceRect(560, 175, 1, 4, false, 0, 1).first);
    // A symbol a whole segment above the window is still drawn, from the empty rectangle.
    wheel.DrawFortuneSpinSymbol(2, 1, 1, 0, -490, 0);
    ASSERT_TRUE(testHost.main.spriteDrawn.contains("M1"));
    EXPECT_EQ(testHost.main.spriteDrawn["M1"].source, (Rect{0, 0, 0, 0}));
}

// A pick of two keys over four chests; chests 1 and 2 share an edge.
struct PickTest : FernwickTest {
    PickTest() {
        Act act;
        act.optionsList = {235, 158, 40, 165};
        act.pickedList = {0, 1};
        Result({act, Act{}});
        state("fortunePick").PrepareRendering();
        state("fortunePick").OnStateStart(nullptr);
    }
    FortunePick& pick() { return game.Ext<FortunePick>(); }
    // Presses on a key's home, moves while held, and lets go.
    void Drag(Point from, Point to) {
        for (const auto& [point, held, released] : {std::tuple{from, true, false}, {to, true, false}, {to, false, true}}) {
            testHost.mouse = point;
            testHost.buttonsHeld = held ? std::set<int>{MOUSE_LEFT} : std::set<int>{};
            testHost.buttonsReleased = released ? std::set<int>{MOUSE_LEFT} : std::set<int>{};
            for (const Ref<UIDraggable>& key : List<Ref<UIDraggable>>(pick().keys))
                if (key->Visible) key->Update(testHost.mouse, held, released);
        }
    }
};

TEST_F(PickTest, ADropOnASharedEdgeOpensOneChestAndAKeyRevealsItsOwnOption) {
    ASSERT_EQ(pick().keys.size(), 2);
    ASSERT_EQ(pick().chests.size(), 4);
    Drag({25, 525}, {100, 50});
    EXPECT_TRUE(pick().chests[1].pickResults);
    EXPECT_FALSE(pick().chests[2].pickResults);
    EXPECT_EQ(pick().numOfPicked, 1);
    EXPECT_EQ(pick().chests[1].pickResults->value, 35);
    EXPECT_EQ(pick().chests[1].keyIndex, 1);
    EXPECT_FALSE(pick().keys[1]->Visible);
}

TEST_F(PickTest, AKeyDroppedOutsideGoesHomeStillLiftedAndHoldsTheOthers) {
    Drag({25, 525}, {900, 900});
    const UIDraggable& key = *pick().keys[1];
    EXPECT_TRUE(key.Activated);
    EXPECT_TRUE(key.Visible);
    EXPECT_EQ(key.Pos, (Point{0, 500}));
    EXPECT_FALSE(pick().keys[2]->Enabled);
    EXPECT_EQ(pick().numOfPicked, 0);
}

TEST_F(PickTest, TheRestOfTheChestsFillInOrderAndOnlyKeysChestsGiveSpins) {
    // Key 2 opens chest 3 with option 158: colour 2, its own, so its 40 base spins double.
    Drag({125, 525}, {250, 50});
    Drag({25, 525}, {50, 50});
    FortuneState& rollup = state("fortunePickRollup");
    rollup.OnStateStart(nullptr);
    EXPECT_EQ(pick().chests[2].pickResults->value, 40);
    EXPECT_FALSE(pick().chests[2].keyIndex);
    game.CurrentAct().Ext<FortuneAct>().RespinsAwarded = 80;
    EXPECT_EQ(rollup.DetermineNextState(), "FortuneSpinFeature");
    ASSERT_EQ(fortune().queuedSpin.size(), 80);
    EXPECT_EQ(fortune().queuedSpin[1].featureName, "FortuneBaseSpin");
    EXPECT_EQ(fortune().currentFeature, "FortuneBaseSpin");
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
}

TEST_F(PickTest, SpinsAwardedButNoneOpenedByAKeyGoBackToTheStakes) {
    Drag({25, 525}, {50, 50});
    Drag({125, 525}, {250, 50});
    game.CurrentAct().optionsList[2] = 40;
    game.CurrentAct().Ext<FortuneAct>().RespinsAwarded = 1;
    FortuneState& rollup = state("fortunePickRollup");
    rollup.OnStateStart(nullptr);
    fortune().queuedSpin.clear();
    pick().chests[3].pickResults->priority = 0;
    EXPECT_EQ(rollup.DetermineNextState(), "FortuneSpinFeature");
    const TransitionState& feature = game.TransitionStates.Find("FortuneSpinFeature")->As<TransitionState>();
    EXPECT_EQ(std::get<std::string>(feature.NextState), "fortuneSpinPickStake");
    EXPECT_EQ(game.MainUtility->CurrentAct, 1);
}

// The pick's members are the states' own: the ones that a later layer gives them are the ones the pick and its roll-up ask.
TEST_F(PickTest, ThePickAndItsRollUpAskTheMembersThatALayerGaveThem) {
    FortuneState& picking = state("fortunePick");
    FortuneState& rollup = state("fortunePickRollup");
    testHost.main.sounds.insert("PickReveal");
    testHost.main.soundDurations["PickReveal"] = 1;
    for (const char* offset : {"KEY_REVEALED_OFFSET", "REVEAL_TYPE_OFFSET", "REVEAL_FONT_OFFSET"})
        for (const char* axis : {"X", "Y"}) game.LYT.Set(Cat("FEATURE.FORTUNE_PICK.", offset, ".", axis), 0);
    EXPECT_EQ(picking()->Name, "fortunePick");
    Drag({25, 525}, {50, 50});
    Drag({125, 525}, {250, 50});
    ASSERT_TRUE(testHost.main.playing.contains("PickReveal"));
    picking.IsRevealing = [](FortuneState&) { return false; };
    EXPECT_EQ(picking()->Name, "fortunePickRollup") << "the layer's test of the reveals lets the pick go on";
    rollup.FillUnchosenOptions = [](FortuneState&) {};
    rollup.AddFortuneSpinsFromPick = [](FortuneState& self) { Fortune(self.game).AddFortuneSpins("FortuneWildSpin", 2); };
    rollup.OnStateStart(nullptr);
    EXPECT_FALSE(pick().chests[2].pickResults) << "the layer's fill leaves the chest closed";
    game.CurrentAct().Ext<FortuneAct>().RespinsAwarded = 2;
    rollup.DetermineNextState();
    ASSERT_EQ(fortune().queuedSpin.size(), 2);
    EXPECT_EQ(fortune().queuedSpin[1].featureName, "FortuneWildSpin");
}

// Only the pick pays the wheel's act: credits on an act whose prize is spins would be paid by the host and never shown.
TEST_F(FernwickTest, AWheelActThatWinsIsRefusedUnlessItsPrizeIsThePick) {
    Act act;
    act.nextStageKey = "Bonus";
    act.nextStageSpins = 5;
    act.win = Money::Parse("0.001");
    Result({act});
    fortune().visibleSymbols = {0, 0, 0, 0, 0};
    EXPECT_THAT([&] { state("fortuneSpinAnimate").DetermineNextState(); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("wins 0.001, but its prize leads to \"freeSpinMeterRollup\"")));
    game.CurrentAct().win = 0;
    fortune().visibleSymbols = {0, 0, 0, 7, 0};
    EXPECT_NO_THROW(state("fortuneSpinAnimate").DetermineNextState());
}

// Only the bonus prize's transition swaps to the bonus stage: a bonus act on any other prize would name the bonus's first
// state on the main stage, which has none, and the wheel would stop there.
TEST_F(FernwickTest, AWheelActThatLeadsToTheBonusIsRefusedUnlessItsPrizeIsTheBonus) {
    Act act;
    act.nextStageKey = "Bonus";
    act.nextStageSpins = 5;
    Result({act});
    for (const int prize : {0, 5, 6}) {
        fortune().visibleSymbols = {0, 0, 0, prize, 0};
        EXPECT_THAT([&] { state("fortuneSpinAnimate").DetermineNextState(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("leads to the bonus, but its prize")))
            << prize;
    }
    fortune().visibleSymbols = {0, 0, 0, 7, 0};
    EXPECT_EQ(state("fortuneSpinAnimate").DetermineNextState(), "FortuneSpinIntoBonus");
}

// A key beyond the act's options could never open a chest, and the pick would wait for it for ever.
TEST_F(FernwickTest, APickOffersNoMoreKeysThanTheActHasOptions) {
    Act act;
    act.optionsList = {235};
    act.pickedList = {0, 1};
    Result({act, Act{}});
    FortuneState& picking = state("fortunePick");
    picking.PrepareRendering();
    picking.OnStateStart(nullptr);
    FortunePick& pick = game.Ext<FortunePick>();
    ASSERT_EQ(pick.keys.size(), 1);
    game.Event->Trigger("TargetPicked:1", 1, 1);
    EXPECT_EQ(pick.numOfPicked, 1);
    EXPECT_EQ(pick.chests[1].pickResults->value, 35);
}

// The cabinet hears no refusal and has no low-credit pop-up: a stake that the credits do not cover is not asked for, and the
// wheel stays at rest until coins are put in. A game that hears the host's refusal asks, and the refusal opens the pop-up
// with nothing awaited, so that the host's word on the credits reaches the meter there.
TEST_F(FernwickTest, TheFortuneIdleAsksForNoStakeThatTheCreditsDoNotCover) {
    FortuneState& idle = state("fortuneSpinIdle");
    // The developer keys would take the click first.
    game.Platform->Input->Update = [](PlatformInput&) {};
    const auto press = [&](Money credits) {
        testHost.credits = credits;
        idle();
        PressStart();
        testHost.log.clear();
        return idle()->Name;
    };
    testHost.bet = 1000;
    EXPECT_EQ(press(50), "fortuneSpinIdle");
    EXPECT_THAT(testHost.log.lines, Not(Contains("DoGame Main")));
    EXPECT_THAT(testHost.log.lines, Not(Contains("Slot.PlaySound lowCredits")));
    EXPECT_EQ(press(5000), "fortuneSpinwait");
    EXPECT_THAT(testHost.log.lines, Contains("DoGame Main"));

    game.MainUtility->newBet->Ext<BetCover>().Covered = [](NewBet&, const Money&) { return true; };
    game.MainStage->DoGame.Wrap([](Previous<&GameStage::DoGame> previous, GameStage& stage) {
        stage.game.NOT_ENOUGH_CASH = true;
        return previous(stage);
    });
    idle.OnStateStart(nullptr);
    EXPECT_EQ(press(50), "lowCredits");
    EXPECT_THAT(testHost.log.lines, Contains("Slot.PlaySound lowCredits"));
    EXPECT_FALSE(game.NOT_ENOUGH_CASH);
    EXPECT_FALSE(game.WAIT_FOR_SERVER_RESPONSE);
}

// The wheel's answer queues feature spins that have no wait of their own, so it is refused as a spin's is: here for a bonus of
// more free spins than any game has.
TEST_F(FernwickTest, TheWheelsAnswerIsCheckedAsASpinsIs) {
    FortuneState& wait = state("fortuneSpinwait");
    Act act;
    act.nextStageKey = "Bonus";
    act.nextStageSpins = 1;
    Result({act});
    game.SPIN_RESPONSE_RECEIVED = true;
    EXPECT_EQ(wait()->Name, "fortuneSpin");
    game.CurrentAct().nextStageSpins = std::numeric_limits<int>::max();
    EXPECT_THROW(wait(), Error);
}

TEST_F(FernwickTest, AWildFeatureSpinsOnTheActsOwnStripsAndFallsBackWithoutThem) {
    StandardStart& start = game.StandardSpinner->start();
    Act act;
    act.Ext<FortuneAct>().FeatureSpinReel[1] = {{1, 2, 3}, {4, 5, 6, 7}};
    Result({act});
    EXPECT_EQ(start.GetStopCount(2), testHost.stopCount);
    utility().AddFortuneSpins("FortuneWildSpin", 1);
    EXPECT_EQ(start.GetStopCount(2), 4);
    EXPECT_EQ(start.GetSymbolFromReel(2, 2), 5);
    EXPECT_EQ(start.GetStopCount(3), testHost.stopCount);
    game.CurrentAct().EraseExt<FortuneAct>();
    EXPECT_EQ(start.GetStopCount(2), testHost.stopCount);
}

TEST_F(FernwickTest, AFeatureTransitionPreparesItsNextStateAtItsMidpointAndEndsOnTime) {
    Result({Act{}});
    utility().nextFeature = "FortuneWildSpin";
    EXPECT_EQ(utility().GoToFeatureTransition("fortuneSpinPickStake", "FortunePickStake", std::nullopt), "FortuneSpinFeature");
    EXPECT_FALSE(utility().nextFeature);
    TransitionState& feature = game.TransitionStates.Find("FortuneSpinFeature")->As<TransitionState>();
    EXPECT_EQ(feature.Components[1]->Innermost().Asset.Get(game), "OutroTransitionMessage1");
    // The interface's first update has made the buttons.
    game.Platform->UI->Update();
    const auto returnShown = [&] { return ui().Buttons.find("returnToGameButton")->second->Visible; };
    EXPECT_EQ(feature().get(), &feature);
    Advance(1.0);
    EXPECT_EQ(feature().get(), &feature);
    EXPECT_FALSE(returnShown());
    Advance(0.01);
    feature();
    EXPECT_TRUE(returnShown());
    Advance(0.98);
    EXPECT_EQ(feature().get(), &feature);
    Advance(0.01);
    EXPECT_EQ(feature()->Name, "fortuneSpinPickStake");
}

// The message stands over the transition's art; the feature transition tells the music and the deck
// of its start and its end, the one into the bonus of neither.
TEST_F(FernwickTest, AFortuneTransitionsMessageStandsOverItsArtAndTheFeatureOneAnnouncesItsStartAndEnd) {
    Result({Act{}});
    std::vector<std::string> heard;
    for (const char* name : {"FinishFortuneWheelFeature", "StartFortuneWheelFeature"})
        game.Event->Register(name, Callback::Capturing([&](Game&, const EventArgs& event) { heard.emplace_back(event.name); }));
    for (const std::string_view name : {"FortuneSpinFeature", "FortuneSpinIntoBonus"}) {
        SCOPED_TRACE(name);
        utility().GoToFeatureTransition("fortuneSpinPickStake", "FortuneWildSpin", std::string(name));
        State& transition = *game.TransitionStates.Find(name);
        heard.clear();
        transition.OnStateStart(nullptr);
        transition.OnStateEnd(nullptr);
        if (name == "FortuneSpinFeature")
            EXPECT_THAT(heard, testing::ElementsAre("FinishFortuneWheelFeature", "StartFortuneWheelFeature"));
        else
            EXPECT_THAT(heard, testing::IsEmpty());
        testHost.log.clear();
        transition();
        EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Slot.DrawSprite IntroTransitionMessage3 0 0 12")));
        EXPECT_THAT(testHost.log.lines, Contains(testing::StartsWith("Slot.DrawSprite FWTransitionIntro 0 0 11")));
    }
}

// The way back draws its loading art alone, its last frame too: the base game takes the screen over from its idle.
TEST_F(FernwickTest, TheOutroDrawsOnlyItsLoadingArtToItsLastFrame) {
    Result({Act{}});
    FortuneState& outro = state("fortuneSpinOutro");
    for (const double step : {0.0, 2.9, 0.2}) {
        Advance(step);
        testHost.log.clear();
        const Ref<State> next = outro();
        EXPECT_EQ(next->Name, step == 0.2 ? "idle" : "fortuneSpinOutro");
        for (const std::string& line : testHost.log.lines) {
            if (line.find(".Draw") == std::string::npos) continue;
            EXPECT_TRUE(line.find("FortuneSpinLoading") != std::string::npos || line.find("QuistrelBG") != std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace rw::test
