/*
 * Runs whole transition states through host::Frame and checks when they swap the stages, hand over
 * and tell the bridge. A test makes a state, sets its NextState, makes it current with Enter and
 * then steps the clock with Frame; starting, swapping, handing over and ending all happen inside
 * those frames. The end of a state comes one frame after its handover, so many tests run an extra
 * frame before they look at the bridge's calls. The last tests cover the other direction, a swap
 * notice that comes from the host, and count through an event handler whether the game followed
 * it.
 */
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/Transition/LegacyTransitions.h"
#include "common/TransitionState.h"
#include "core/Error.h"
#include "host/Entry.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

// A state that returns itself stays current, so the game rests in it until a test moves on.
Ref<State> Stay(State& self) {
    return self;
}

struct TransitionStateTest : PresentationTest {
    Transition& transition = *game.Transition;
    Conditions& conditions = *game.Transition->Condition;
    // The names are the bridge calls that the tests expect to see in the log as "Bridge ..."
    // lines; a test that needs others brings its own bridge.
    TestBridge bridge{testHost.log, {"OnTransitionStart", "OnTransitionEnd", "OnBonusStart", "OnRetriggerTransStart"}};

    TransitionStateTest() {
        testHost.host.bridge = &bridge;
        for (const char* name : {"idle", "after"}) {
            const Ref<State> state = game.Make<State>(name);
            state->exec = Stay;
            game.MainStates.Add(state);
        }
        testHost.slot.movies.insert("Intro");
        // One frame in "idle" gets the game's first frame out of the way and gives the transitions
        // a state to interrupt. The log is cleared after it, so the tests see just their own
        // calls.
        game.CurrentMainState = game.MainStates.Find("idle");
        host::Frame(game);
        testHost.log.clear();
    }
    // Changes the current state and no more; the state starts in the next Frame.
    void Enter(const Ref<State>& state) { game.CurrentMainState = state; }
    void Frame(double now) {
        testHost.now = now;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Calls(std::string_view prefix) { return testHost.log.Starting(prefix); }
};

TEST_F(TransitionStateTest, DoneAndSwapInOneFrameSwapOnceAndThenEnd) {
    // Done and swap share the time 1.0, so both conditions turn true in the same frame.
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(1.0));
    state->NextState = std::string("after");
    Enter(state);
    Frame(0);
    EXPECT_TRUE(game.TransitionPlaying);
    EXPECT_EQ(game.CurrentTransition, Ref<State>(state));
    Frame(1);
    EXPECT_EQ(Calls("SwapStages").size(), 1u);
    EXPECT_EQ(Current(), "after");
    EXPECT_FALSE(game.CurrentTransition);
    // The end of the transition, with its call to the bridge, belongs to this later frame.
    Frame(2);
    EXPECT_FALSE(game.TransitionPlaying);
    EXPECT_THAT(Calls("Bridge"), testing::ElementsAre("Bridge OnTransitionStart", "Bridge OnTransitionEnd"));
}

// The end of a state runs on the frame after the one that handed over: a plain sound still playing then stops, an enduring
// one plays on.
TEST_F(TransitionStateTest, APlainSoundStillPlayingStopsWhenItsStateEndsAndAnEnduringOnePlaysOn) {
    for (const char* sound : {"Whoosh", "Swell"}) {
        testHost.slot.sounds.insert(sound);
        testHost.slot.soundDurations[sound] = 3;
    }
    const Ref<TransitionState> state =
        transition.New({transition.Sound("Whoosh"), transition.EnduringSound("Swell")}, conditions.TimeElapsed(2.5));
    state->NextState = std::string("after");
    Enter(state);
    // A sound does not play at time 0, so both start in the frame at 0.1. With a length of 3 they
    // last until 3.1 and are still playing when the state ends at 2.6.
    Frame(0);
    Frame(0.1);
    EXPECT_THAT(Calls("Slot.PlaySound"), testing::ElementsAre("Slot.PlaySound Whoosh", "Slot.PlaySound Swell"));
    Frame(2.5);
    EXPECT_EQ(Current(), "after");
    EXPECT_TRUE(Calls("Slot.StopVoice").empty()) << "not yet in the frame that hands over";
    Frame(2.6);
    // Voice 1 is "Whoosh", the first to play; the voice of "Swell" is not stopped.
    EXPECT_THAT(Calls("Slot.StopVoice"), testing::ElementsAre("Slot.StopVoice 1"));
}

TEST_F(TransitionStateTest, ADoneConditionBeforeTheSwapForcesIt) {
    // At 1 the state is done while its swap is not due until 5. It swaps anyway before it hands
    // over, so the next state does not start on unswapped stages.
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(5.0));
    state->NextState = std::string("after");
    Enter(state);
    Frame(0);
    Frame(1);
    EXPECT_EQ(Calls("SwapStages").size(), 1u);
    EXPECT_EQ(Current(), "after");
}

TEST_F(TransitionStateTest, AMovieThatTheGameLacksHoldsNoTransition) {
    // "Missing" is not among the host's movies. Its component counts as complete from the first
    // frame, so waiting for it cannot hang the game.
    const Ref<TransitionState> state = transition.New({transition.Movie("Missing")}, conditions.AssetComplete(1));
    state->NextState = std::string("after");
    Enter(state);
    Frame(0);
    EXPECT_EQ(Current(), "after");
}

TEST_F(TransitionStateTest, ASwapInTheFirstFrameFindsTheTransitionRunning) {
    // Static, so that the lambda below can write to it without a capture.
    static Ref<State> seen;
    game.Slot->SwapStages = [](SlotObject& slot) { seen = slot.game.CurrentTransition; };
    // TimeElapsed(0.0) holds at once, which puts the swap into the very frame that starts the
    // transition. CurrentTransition has to be set before that swap.
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(0.0));
    Enter(state);
    Frame(0);
    EXPECT_EQ(seen, Ref<State>(state)) << "the new stage's preparation goes on with it";
    // The static outlives the test and would otherwise keep the state beyond the game that it
    // belongs to.
    seen = nullptr;
}

// The settings reload right after the host's swap, before the link counts as swapped and takes its new state underneath.
TEST_F(TransitionStateTest, TheSwapReloadsTheSettingsBeforeTheLinkCountsAsSwapped) {
    static TransitionState* running;
    static std::vector<std::string> seen;
    // Writes three flags as digits: swapping, already swapped, and a state underneath. "101"
    // therefore reads as yes, no, yes. Reloads are skipped while running is null, before the state
    // exists and after the test has let go of it.
    game.Platform->Settings->Reload = [](PlatformSettings&, bool swapping) {
        if (running) seen.push_back(Cat(swapping, running->StagesHaveSwapped, bool(running->SubState)));
    };
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(0.5));
    state->NextState = std::string("after");
    running = state.get();
    Enter(state);
    Frame(0);
    Frame(0.5);
    EXPECT_TRUE(state->StagesHaveSwapped);
    // One entry for two frames: the reload came with the swap at 0.5 and not with the start at 0.
    EXPECT_THAT(seen, testing::ElementsAre("101")) << "swapping, not yet swapped, the interrupted state still underneath";
    // The hook stays installed after this test's state is gone, so the pointer that it reads is
    // cleared.
    running = nullptr;
    seen.clear();
}

TEST_F(TransitionStateTest, WithoutANextStateATransitionPresentsForever) {
    // The condition holds from the first frame, but there is nowhere to go, so the state stays
    // current and draws in all three frames.
    const Ref<TransitionState> state = transition.New({transition.Movie("Intro")}, conditions.TimeElapsed(0.0));
    Enter(state);
    for (const double now : {0.0, 10.0, 100.0}) Frame(now);
    EXPECT_EQ(Current(), state->Name);
    EXPECT_EQ(Calls("Slot.DrawMovie").size(), 3u);
    EXPECT_TRUE(Calls("SwapStages").empty()) << "a state without a swap condition never swaps";
}

TEST_F(TransitionStateTest, AChainIsOneTransitionOfSeveralLinks) {
    // The second link's movie is known only when it starts.
    const Ref<Component> late = transition.Movie([](Game&) { return std::string("Intro"); });
    const Ref<TransitionState> head = transition.New({transition.Movie("Intro")}, conditions.TimeElapsed(1.0));
    const Ref<TransitionState> second = transition.New({late}, conditions.TimeElapsed(1.0));
    const Ref<TransitionState> third = transition.New({}, conditions.TimeElapsed(1.0));
    // Built from the inside out: second takes third, then head takes second. Chain returns the
    // link that it was called on, so the result is the head, the one to enter.
    TransitionState& built = head->Chain(second->Chain(*third));
    EXPECT_EQ(&built, head.get());
    // The way out of the chain is set on its last link; the earlier links lead to the one after
    // them.
    third->NextState = std::string("after");
    EXPECT_TRUE(head->IsInitial && !second->IsInitial && !third->IsInitial);
    EXPECT_TRUE(!head->IsTerminal && !second->IsTerminal && third->IsTerminal);
    EXPECT_EQ(&head->Last(), third.get());

    Enter(head);
    Frame(0);
    EXPECT_TRUE(head->IsInChain && second->IsInChain && third->IsInChain);
    // As the chain starts, the head's own movie is rewound. The second link's name comes from a
    // generator and is not asked for yet.
    EXPECT_EQ(Calls("Slot.RewindMovie").size(), 1u) << "the generator's movie waits for its own link";
    Frame(1);
    EXPECT_EQ(game.CurrentTransition, Ref<State>(second));
    // The second link became current in the frame before and gets going here, which is when its
    // generator is read and its movie rewound.
    Frame(1.5);
    EXPECT_EQ(Calls("Slot.RewindMovie").size(), 2u);
    // The second link has had its second by now, from 1.5 to 2.5. The third gets the same from 3
    // to 4, and the frame at 4.5 runs the end.
    Frame(2.5);
    Frame(3);
    Frame(3.5);
    Frame(4);
    EXPECT_EQ(Current(), "after");
    Frame(4.5);
    // Three links, but one start and one end: the bridge hears of the chain as a whole.
    EXPECT_THAT(Calls("Bridge"), testing::ElementsAre("Bridge OnTransitionStart", "Bridge OnTransitionEnd"));
}

TEST_F(TransitionStateTest, IntoTheBonusTellsTheBridgeThatTheBonusStarts) {
    // IntoBonus leads to the state of this name, so it has to exist among the bonus states.
    game.BonusStates.Add([&] {
        const Ref<State> state = game.Make<State>("freeSpinMeterRollup");
        state->exec = Stay;
        return state;
    }());
    // The host's swap, done when it returns.
    game.Slot->SwapStages = [](SlotObject& slot) {
        Game& game = slot.game;
        game.Stage = game.BonusStage;
        // The running transition moves along to the bonus stage's current state, so that it goes
        // on there after the swap instead of staying behind on the main stage.
        game.CurrentBonusState = game.CurrentMainState;
    };
    const Ref<TransitionState> state = transition.IntoBonus({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(0.5));
    Enter(state);
    Frame(0);
    // Between the swap at 0.5 and the end at 1.0: the stage is already the bonus while the
    // transition still plays over it.
    Frame(0.6);
    EXPECT_EQ(game.StageName(), "Bonus");
    EXPECT_EQ(state->SubState, game.BonusStates.Find("freeSpinMeterRollup")) << "the state that the chain leads to draws underneath";
    Frame(1);
    Frame(1.5);
    EXPECT_EQ(game.CurrentBonusState->Name, "freeSpinMeterRollup");
    EXPECT_THAT(Calls("Bridge"), testing::ElementsAre("Bridge OnTransitionStart", "Bridge OnTransitionEnd", "Bridge OnBonusStart"));
}

TEST_F(TransitionStateTest, BackFromTheBonusTheBridgeHearsTheBonusEndDuringTheSwap) {
    // OnBonusStart is listed although it is not expected, so that the comparison below would show
    // a stray call.
    TestBridge ending{testHost.log, {"OnTransitionStart", "OnBonusEnd", "OnTransitionEnd", "OnBonusStart"}};
    testHost.host.bridge = &ending;
    const Ref<State> back = game.Make<State>("returnFromBonus");
    back->exec = Stay;
    game.MainStates.Add(back);
    game.Stage = game.BonusStage;
    // Wrapped and not replaced: the host's own swap runs first, then the stage and the running
    // transition move back to the main stage.
    game.Slot->SwapStages.Wrap([](Previous<&SlotObject::SwapStages> previous, SlotObject& slot) {
        previous(slot);
        Game& game = slot.game;
        game.Stage = game.MainStage;
        game.CurrentMainState = game.CurrentBonusState;
    });
    const Ref<TransitionState> state = transition.FromBonus({}, conditions.TimeElapsed(1.0), conditions.TimeElapsed(0.5));
    game.CurrentBonusState = state;
    // Start at 0, swap at 0.6, handover at 1.1, end at 1.2. The bonus end is told at the swap,
    // which is why it stands between the transition's start and end.
    for (const double now : {0.0, 0.6, 1.1, 1.2}) Frame(now);
    EXPECT_EQ(Current(), "returnFromBonus");
    EXPECT_THAT(Calls("Bridge"), testing::ElementsAre("Bridge OnTransitionStart", "Bridge OnBonusEnd", "Bridge OnTransitionEnd"));
    // The local bridge dies with this function while the host lives on in the fixture, so the
    // pointer goes back to the fixture's bridge.
    testHost.host.bridge = &bridge;
}

TEST_F(TransitionStateTest, ABranchPresentsTheCommonComponentsBeforeTheChosenList) {
    testHost.slot.sprites.insert("Common");
    const Components common{transition.Sprite("Common"), transition.Sprite("Common")};
    const Ref<Component> chosen = transition.Movie("Intro");
    // Key 0 holds the common components, the other keys the lists to choose from. With 3 chosen,
    // the two sprites become components 1 and 2 and the movie component 3, the one that
    // AssetComplete(3) waits for.
    const Ref<BranchState> branch = transition.Branch(
        [](Game&) { return 3; },
        {{0, game.Make<ComponentList>(common)}, {1, game.Make<ComponentList>()}, {3, game.Make<ComponentList>(Components{chosen})}},
        conditions.AssetComplete(3));
    branch->NextState = std::string("after");
    Enter(branch);
    Frame(0);
    // The branch itself does not play: it fills its inner state and makes that the current one.
    EXPECT_EQ(game.CurrentMainState, Ref<State>(branch->InnerState));
    for (int frame = 1; frame <= 4; ++frame) Frame(frame);
    // Two sprites in three frames, since the movie ends on its third draw and the state with it.
    EXPECT_EQ(Calls("Slot.DrawSprite").size(), 6u);
    EXPECT_EQ(Current(), "after") << "the third component is the chosen list's movie, which has ended";
    // The same object, not a copy as in a state made with New, so a later change to a shared
    // component shows in the branch too.
    EXPECT_EQ(branch->InnerState->Components[3].get(), chosen.get()) << "a branch shares its lists";
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// A host's notice of a stage swap belongs to a transition that plays: the game follows it then, ignores it otherwise (a
// notice mid-spin would take the symbols from under the reels), and refuses a stage that it does not have.
struct SwapsHeard {
    int count = 0;
};

void HearSwap(Game& game, const EventArgs&) {
    ++game.Ext<SwapsHeard>().count;
}

TEST_F(GameTest, TheHostsSwapNoticeIsFollowedOnlyWhileATransitionPlays) {
    // The notices below name "Bonus" and are still counted here, so the event is not named after
    // the stage in the notice.
    game.Event->Register("SwapStages:Main", HearSwap);
    host::StagesSwappedByHost(game, "Bonus");
    EXPECT_EQ(game.Ext<SwapsHeard>().count, 0);
    EXPECT_THAT(testHost.printed, testing::Contains(testing::HasSubstr("while no transition plays; ignored")));
    game.TransitionPlaying = true;
    host::StagesSwappedByHost(game, "Bonus");
    EXPECT_EQ(game.Ext<SwapsHeard>().count, 1);
    // An unknown stage throws before the event is raised, so the count stays at 1.
    EXPECT_THROW(host::StagesSwappedByHost(game, "Nowhere"), Error);
    EXPECT_EQ(game.Ext<SwapsHeard>().count, 1);
}

// Before the game's own transition swaps, the host's notice is followed; once it has swapped, or once the older transitions
// have, a notice can only repeat that swap, and it is ignored.
TEST_F(TransitionStateTest, TheHostsSwapNoticeAfterTheGamesOwnSwapIsIgnored) {
    // Both events count, whichever stage the swap concerns.
    for (const char* stage : {"SwapStages:Main", "SwapStages:Bonus"}) game.Event->Register(stage, HearSwap);
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(5.0), conditions.TimeElapsed(1.0));
    state->NextState = std::string("after");
    Enter(state);
    Frame(0);
    host::StagesSwappedByHost(game, std::string(game.StageName()));
    EXPECT_EQ(game.Ext<SwapsHeard>().count, 1) << "before the game's own swap";
    // Past the swap at 1.0 and well before the end at 5.0, so the transition is still playing
    // after its own swap.
    Frame(1.5);
    ASSERT_TRUE(state->StagesHaveSwapped);
    // The game's own swap may have raised the event as well, so the notices are measured against
    // the count from here on.
    const int heard = game.Ext<SwapsHeard>().count;
    host::StagesSwappedByHost(game, "Main");
    EXPECT_EQ(game.Ext<SwapsHeard>().count, heard);
    EXPECT_THAT(testHost.printed, testing::Contains(testing::HasSubstr("after the game's own transition swapped; ignored")));

    Enter(game.MainStates.Find("idle"));
    // Set by hand to what an older transition leaves behind after its swap. No frame runs in
    // between, so the notice meets exactly this state.
    LegacyTransitionsOf(game).SwapBuffer = true;
    host::StagesSwappedByHost(game, "Main");
    EXPECT_EQ(game.Ext<SwapsHeard>().count, heard) << "the older transitions' swap";
}

}  // namespace
}  // namespace rw::test
