/*
 * Tests the standard transitions as the game sets them up: which one belongs between two stages,
 * which pop-up a retrigger shows, how the intro and the retrigger play through host::Frame, and
 * how the demo cycles through them. Retrigger tests follow one path: the spin cap and the meter
 * choose a branch, SetUpRetriggerComponents builds the lists, and Retrigger joins both into a
 * state. The spin cap is a hook on the bonus stage, so tests enter the bonus and set the cap
 * before they rely on it. Demo tests run the slot states "DemoStart" and "Demo" by hand instead of
 * through frames.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionDemo.h"
#include "common/TransitionLookup.h"
#include "common/TransitionState.h"
#include "host/Entry.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

struct TransitionsTest : PresentationTest {
    Transition& transition = *game.Transition;
};

TEST_F(TransitionsTest, TheLookupNamesTheTransitionBetweenTwoStages) {
    EXPECT_EQ(game.TransitionLookup("Main", "Main"), "");
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "TransitionIntro");
    EXPECT_EQ(game.TransitionLookup("Bonus", "Bonus"), "Retrigger");
    EnterBonus();
    // A win meter of 100 still gets the plain ending, and 101 is the first to get "Mathscreen":
    // the win has to exceed the bet, not just reach it.
    game.BonusUtility->winMeter = 100;
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "BonusComplete") << "a win of the bet";
    game.BonusUtility->winMeter = 101;
    EXPECT_EQ(game.TransitionLookup("Bonus", "Main"), "Mathscreen");
    transition.Lookup->MainToBonusMovie = "FamilyIntro";
    EXPECT_EQ(game.TransitionLookup("Main", "Bonus"), "FamilyIntro") << "the name is read when the entry runs";
    // A pair of stages without an entry gives an empty name and no error.
    EXPECT_EQ(game.TransitionLookup("Bonus", "Pick"), "");
}

TEST_F(TransitionsTest, TheRetriggerBranchFollowsTheCap) {
    EnterBonus();
    game.BonusStage->spinCap = [](GameStage&) { return 50; };
    struct Case {
        int meter, added, branch;
    };
    // With a cap of 50 the room left decides. 40 + 10 and 49 + 1 just fit: branch 1. 45 + 10
    // leaves room for 5 of the 10: branch 2. 49 + 5 leaves room for a single spin: branch 3. At 50
    // there is no room: branch 4.
    for (const Case& c : {Case{50, 5, 4}, {40, 10, 1}, {49, 1, 1}, {49, 5, 3}, {45, 10, 2}}) {
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        game.CurrentAct().nextStageSpins = c.added;
        EXPECT_EQ(transition.GetRetriggerBranch(), c.branch) << c.meter << " + " << c.added;
    }
}

TEST_F(TransitionsTest, TheRetriggerPopUpsShowTheCapWithOneSharedText) {
    EnterBonus();
    game.BonusStage->spinCap = [](GameStage&) { return 50; };
    // The two placements are set before the lists are built, because a text gets into a list only
    // if it has a placement.
    game.Settings2->retriggerCapFont = PanelPoint{.x = 10, .y = 20, .alignment = "left"};
    game.Settings2->retriggerLimitFont = PanelPoint{.x = 30, .y = 40};
    transition.SetUpRetriggerComponents();
    const auto& lists = transition.RetriggerComponents;
    // A fatal check, since the next line reads the second item; items count from 1.
    ASSERT_EQ(lists.at("AddOneSpin")->items.size(), 2);
    EXPECT_EQ(lists.at("AddOneSpin")->items[2], lists.at("LimitReached")->items[2]);
    EXPECT_EQ(lists.at("AddSpins")->items.size(), 1) << "without its placement the sprite shows alone";

    // Set after the lists were built, yet the text shows 5, which is 50 - 45: the numbers are
    // worked out when the component presents. The cap of 50 uses the limit placement at 30, 40,
    // and the spins still to add use the one at 10, 20.
    game.BonusUtility->totalFreeSpinsMeter = 45;
    for (const Ref<Component>& component : lists.at("AddSpinsWithCap")->items) component->Present(0, 3);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString"),
                testing::ElementsAre("Slot.DrawString SmallRetriggerFont \"50\" 30 40", "Slot.DrawString LargeRetriggerFont \"5\" 10 20"));
}

TEST_F(TransitionsTest, TheIntroEndsWithItsMovieWhileItsSoundPlaysOn) {
    // The intro leads to the state of this name. It is added to the main states because that is
    // where the test looks for it at the end.
    const Ref<State> after = game.Make<State>("freeSpinMeterRollup");
    after->exec = [](State& self) { return Ref<State>(self); };
    game.MainStates.Add(after);
    testHost.slot.movies.insert("TransitionIntro");
    testHost.slot.sounds.insert("TransitionIntro");
    // Ten seconds, far longer than the five frames up to 0.5, so the sound is still playing when
    // the transition is over.
    testHost.slot.soundDurations["TransitionIntro"] = 10;
    game.CurrentAct().nextStageSpins = 8;
    game.CurrentMainState = game.TransitionStates.Find("TransitionIntro");
    for (int frame = 1; frame <= 5; ++frame) {
        testHost.now = frame * 0.1;
        host::Frame(game);
    }
    EXPECT_EQ(game.CurrentMainState->Name, "freeSpinMeterRollup");
    EXPECT_FALSE(game.TransitionPlaying);
    // The movie ends on its third draw, which ends the intro; the remaining frames run its end and
    // the state after it.
    EXPECT_EQ(testHost.log.Starting("Slot.DrawMovie").size(), 3u);
    EXPECT_EQ(testHost.log.Starting("SwapStages").size(), 1u);
    EXPECT_EQ(testHost.log.Starting("Slot.StopVoice").size(), 0u) << "an enduring sound outlives its transition";
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString"), testing::Contains("Slot.DrawString SpinsWon \"8\" 0 0"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(TransitionsTest, TheDemoPlaysTheStandardTransitionsInTurnWithoutSwappingStages) {
    TransitionDemo& demo = *transition.Demo;
    // The demo has no spin result to show, so this setting supplies the spins: 12 ends up in
    // nextStageSpins below.
    game.LYT.Set("PRESENTATION.DEMO_MODE.BONUS_FS_WIN", 12);
    const Ref<State> intro = game.TransitionStates.Find("TransitionIntro");
    // A copy of the start member to compare with after the demo, which empties the member while it
    // runs.
    const BodyOf<& State::OnStateStart> start = intro->OnStateStart;
    // The host starts its transition "Demo".
    game.SlotStates.Find("DemoStart")->exec();
    EXPECT_TRUE(demo.Looping);
    EXPECT_EQ(game.CurrentTransition, intro);
    EXPECT_EQ(game.CurrentAct().nextStageSpins, 12);
    EXPECT_FALSE(intro->OnStateStart) << "running it every frame does not start it again";

    game.BannerManager->currentBanner = 3;
    // The common render cycles the banners; slowly enough here that the restored first one stays.
    game.BannerManager->interval = 60;
    for (int frame = 1; frame <= 2; ++frame) {
        testHost.now = frame * 0.1;
        game.SlotStates.Find("Demo")->exec();
    }
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
    // The demo puts the first banner back in place of the 3 set above.
    EXPECT_EQ(game.BannerManager->currentBanner, 1);

    // Four steps from the intro, the first handler, go through the other three and wrap round to
    // the intro again.
    for (const char* name : {"Mathscreen", "BonusComplete", "Retrigger", "TransitionIntro"}) {
        demo.Next();
        EXPECT_EQ(demo.TransitionHandlers[demo.CurrentTransition].transition, name);
    }
    // An older game's transition that swapped leaves its flag set; leaving the demo clears it with the rest.
    LegacyTransitionsOf(game).SwapBuffer = true;
    demo.Exit();
    EXPECT_FALSE(demo.Looping);
    EXPECT_FALSE(LegacyTransitionsOf(game).SwapBuffer);
    EXPECT_TRUE(intro->OnStateStart.Get() == start) << "the start members are given back";
    EXPECT_THAT(testHost.log.Starting("StartTransition"), testing::ElementsAre("StartTransition "));
}

TEST_F(TransitionsTest, TheDemoRunsAnOlderGamesHostDrivenTransition) {
    TransitionDemo& demo = *transition.Demo;
    // A fifth handler at the end of the list, after the four standard ones.
    demo.TransitionHandlers.push_back({"Legacy"});
    static std::vector<std::string> ran;
    // The static keeps its entries from run to run, so a repeated test has to start empty.
    ran.clear();
    // An older transition is a pair of slot states, the name with "Start" appended and the plain
    // name, where a newer one is found among the transition states.
    for (const char* name : {"LegacyStart", "Legacy"}) {
        const Ref<State> state = game.Make<State>(name);
        state->exec = [](State& self) {
            ran.push_back(self.Name);
            return Ref<State>(self);
        };
        game.SlotStates.Add(state);
    }
    game.SlotStates.Find("DemoStart")->exec();
    // The demo begins at handler 1, so four steps reach handler 5, the older transition.
    for (int handler = 2; handler <= 5; ++handler) demo.Next();
    game.SlotStates.Find("Demo")->exec();
    demo.Exit();
    // Its start state runs when its turn comes and the plain one when the demo's frame runs. By
    // the time the demo has been left, the start state has run once more.
    EXPECT_THAT(ran, testing::ElementsAre("LegacyStart", "Legacy", "LegacyStart"));
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(TransitionsTest, ARetriggerShowsItsPopUpInTheBonusAndGoesOnToTheSpinMeter) {
    TestBridge bridge{testHost.log, {"OnTransitionStart", "OnRetriggerTransStart", "OnTransitionEnd", "OnBonusStart"}};
    testHost.host.bridge = &bridge;
    game.LYT.Set("PRESENTATION.RETRIGGER_POPUP_DURATION", 1);
    EnterBonus();
    const Ref<State> meter = game.Make<State>("freeSpinMeterRollup");
    meter->exec = [](State& self) { return Ref<State>(self); };
    game.BonusStates.Add(meter);
    game.BonusStage->spinCap = [](GameStage&) { return 50; };
    // The meter is at the cap of 50, so branch 4 applies, the list for the limit reached, and its
    // sprite is the one registered next.
    game.BonusUtility->totalFreeSpinsMeter = 50;
    testHost.slot.sprites.insert("FGRetriggerNoAddSpins");
    transition.SetUpRetriggerComponents();
    // Replaces the standard entry with one whose times are known. The four lists follow the branch
    // numbers 1 to 4, so their order matters.
    game.TransitionStates["Retrigger"] = transition.Retrigger(
        transition.GetRetriggerBranch.Get(), transition.RetriggerComponents["AddSpins"], transition.RetriggerComponents["AddSpinsWithCap"],
        transition.RetriggerComponents["AddOneSpin"], transition.RetriggerComponents["LimitReached"],
        transition.Condition->TimeElapsed(1.0), transition.Condition->TimeElapsed(1.0));

    game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
    // The pop-up shows up to 0.5, is done at 1.2 and ends at 1.3.
    for (const double now : {0.0, 0.1, 0.5, 1.2, 1.3}) {
        testHost.now = now;
        host::Frame(game);
    }
    EXPECT_EQ(game.CurrentBonusState, meter);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawSprite"), testing::Each(testing::StartsWith("Slot.DrawSprite FGRetriggerNoAddSpins")));
    // A retrigger is announced by a call of its own: OnTransitionStart is listed for this bridge
    // and still does not appear. The end is told like that of other transitions.
    EXPECT_THAT(testHost.log.Starting("Bridge"),
                testing::ElementsAre("Bridge OnRetriggerTransStart", "Bridge OnTransitionEnd", "Bridge OnBonusStart"));
    // The bridge is local to this test, so the host must not keep its address.
    testHost.host.bridge = nullptr;
}

// A retrigger that asks for no swap leaves the bonus unprepared, so its pop-up's end spends the act's lead into the bonus as
// the preparation would: cleared while free spins remain, the way out on a last spin that added none. Else the idle would
// take that lead for the same retrigger again.
TEST_F(TransitionsTest, ARetriggerWithoutASwapSpendsItsActsLeadAsItEnds) {
    EnterBonus();
    const Ref<State> meter = game.Make<State>("freeSpinMeterRollup");
    meter->exec = [](State& self) { return Ref<State>(self); };
    game.BonusStates.Add(meter);
    transition.SetUpRetriggerComponents();
    // The same retrigger as above but with std::nullopt for the swap condition.
    game.TransitionStates["Retrigger"] =
        transition.Retrigger(transition.GetRetriggerBranch.Get(), transition.RetriggerComponents["AddSpins"],
                             transition.RetriggerComponents["AddSpinsWithCap"], transition.RetriggerComponents["AddOneSpin"],
                             transition.RetriggerComponents["LimitReached"], transition.Condition->TimeElapsed(1.0), std::nullopt);
    struct Case {
        int played;
        std::optional<std::string> lead;
    };
    // With 4 of 10 played spins remain, so the lead is cleared; with 10 of 10 the lead becomes
    // "Main".
    for (const Case& c : {Case{4, std::nullopt}, Case{10, "Main"}}) {
        testHost.spinsPlayed = c.played, testHost.totalSpins = 10;
        // Both cases begin with the lead that brought the retrigger, since the first case has
        // already spent its own.
        game.CurrentAct().nextStageKey = "Bonus";
        game.CurrentBonusState = game.TransitionStates.Find("Retrigger");
        for (const double step : {0.0, 0.1, 0.5, 1.2, 1.3}) {
            // The steps add up instead of being set, so the second case goes on from the first
            // one's clock. From a case's start its frames fall at 0, 0.1, 0.6, 1.8 and 3.1, with
            // the end of the pop-up at 1.8.
            testHost.now += step;
            host::Frame(game);
        }
        ASSERT_EQ(game.CurrentBonusState, meter);
        EXPECT_TRUE(testHost.log.Starting("SwapStages").empty());
        EXPECT_EQ(game.CurrentAct().nextStageKey, c.lead) << c.played << " of 10 played";
    }
}

}  // namespace
}  // namespace rw::test
