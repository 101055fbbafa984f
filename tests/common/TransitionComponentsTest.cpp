/*
 * Exercises single presentation components and conditions by hand, without the game's frame loop.
 * A test builds one from the shared Transition or its Conditions, calls Present, Evaluate or
 * Destroy directly, and reads the outcome from the test host's log or from the component's own
 * members. The time handed to a call and the host's clock in testHost.now are separate values, so
 * a test about sounds or roll-ups moves both. The host's sets of pressed buttons, released buttons
 * and playing sounds are input that the tests write, so the order of those writes and the calls
 * decides the result.
 */
#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "common/TransitionState.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

struct ComponentTest : PresentationTest {
    Transition& transition = *game.Transition;
    Conditions& conditions = *game.Transition->Condition;

    ComponentTest() {
        testHost.slot.movies.insert("Intro");
        testHost.slot.sounds.insert("Whoosh");
        testHost.slot.soundDurations["Whoosh"] = 2;
    }
    // How many times the component drew or played in these frames.
    int Count(Component& component, std::initializer_list<double> times, std::string_view call) {
        // Clearing first limits the count to these calls, and also drops whatever the test logged
        // before.
        testHost.log.clear();
        for (const double t : times) component.Present(t, 5);
        return static_cast<int>(testHost.log.Starting(call).size());
    }
    // Reads the alpha that the blend put on its child, so it needs a component that wraps another
    // and has presented at least once.
    static double Alpha(Component& blend) { return *blend.Child->Color->alpha.Get(blend.game); }
};

TEST_F(ComponentTest, AMovieDrawsInsideItsWindowOnly) {
    const Ref<Component> windowed = transition.Movie("Intro", false, 3.0, 2.0);
    // Two seconds in, for three seconds: the window runs from 2 to 5 with both ends outside. Of
    // the five times, 2.1 and 4.9 draw, while 2 and 5 do not.
    EXPECT_EQ(Count(*windowed, {1, 2, 2.1, 4.9, 5}, "Slot.DrawMovie"), 2);
    EXPECT_EQ(Count(*transition.Movie("Intro", false, 0.0), {0, 1}, "Slot.DrawMovie"), 0) << "a duration of 0 never draws";
    // Without a duration there is no window, so time 0 draws as well as time 100.
    EXPECT_EQ(Count(*transition.Movie("Intro"), {0, 100}, "Slot.DrawMovie"), 2);
}

TEST_F(ComponentTest, ALoopingMovieCountsEachEndAndIterationsReadTheInnermostMovie) {
    const Ref<Component> movie = transition.Movie("Intro", true);
    // The fades are over at 0 and start at 100, so at time 1 the blend is a plain wrapper around
    // the movie.
    const Ref<Component> blended = transition.AlphaBlend(movie, 0.0, 0.0, 100.0, 100.0);
    const Ref<TransitionState> state = transition.New({blended}, conditions.MovieIterations(1, 2));
    // Components count from 1. The movie that loops lies below the blend in the state's copy, and
    // its LoopCount is the one that MovieIterations(1, 2) has to find.
    Component& inner = state->Components[1]->Innermost();
    // The test host ends a movie on its third draw.
    for (int frame = 1; frame <= 5; ++frame) state->Components[1]->Present(1, 5);
    // Draws 3 and 6 end the movie, so five frames make one loop and the sixth makes the second,
    // which meets the condition.
    EXPECT_EQ(inner.LoopCount, 1);
    EXPECT_FALSE(state->StateDoneCondition->Evaluate(state.get(), 1.0));
    state->Components[1]->Present(1, 5);
    EXPECT_EQ(inner.LoopCount, 2);
    EXPECT_TRUE(state->StateDoneCondition->Evaluate(state.get(), 1.0));
    EXPECT_EQ(movie->LoopCount, 0) << "the state presents its own copy";
}

// Whether a movie or an animation has ended is the host's answer alone, even where another query denies the asset.
TEST_F(ComponentTest, AMovieOrAnimationIsDoneWhenTheHostSaysSo) {
    game.Slot->MovieExists = [](Surface&, std::string_view) { return false; };
    for (const Ref<Component>& component : {transition.Movie("Intro"), transition.Animation("Intro")}) {
        component->Reset();
        EXPECT_FALSE(component->IsPresentationDone(1));
        // The test host ends a movie on its third draw.
        for (int frame = 1; frame <= 3; ++frame) component->Present(1, 5);
        EXPECT_TRUE(component->IsPresentationDone(1));
    }
}

TEST_F(ComponentTest, ASoundPlaysOnceOrLoopsWhenItHasEnded) {
    const Ref<Component> sound = transition.Sound("Whoosh");
    sound->Reset();
    EXPECT_EQ(Count(*sound, {0}, "Slot.PlaySound"), 0) << "no time has passed yet";
    EXPECT_FALSE(sound->IsPresentationDone(0));
    EXPECT_EQ(Count(*sound, {0.1, 0.2}, "Slot.PlaySound"), 1);
    EXPECT_EQ(sound->LoopCount, 0);
    testHost.log.clear();
    // Destroy is what a state calls on its components as it ends; the 1 is the voice that the
    // single play above was given.
    sound->Destroy();
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Slot.StopVoice 1")) << "a sound still playing ends with its state";

    // Emptying the host's set of playing sounds stands for a sound that has ended.
    testHost.slot.playing.clear();
    const Ref<Component> looping = transition.Sound("Whoosh", true);
    looping->Reset();
    looping->Present(0.1, 5);
    // Three seconds is past the sound's length of 2, yet nothing restarts: the loop goes by
    // whether the host still plays the sound, not by the clock.
    testHost.now = 3;
    EXPECT_EQ(Count(*looping, {3}, "Slot.PlaySound"), 0) << "the host still plays it";
    testHost.slot.playing.clear();
    EXPECT_EQ(Count(*looping, {3}, "Slot.PlaySound"), 1);
    EXPECT_EQ(looping->LoopCount, 1);

    const Ref<Component> enduring = transition.EnduringSound("Whoosh");
    // An enduring sound counts as done before it has played, so it holds up no state that waits
    // for it. It has no Destroy, so the end of its state has nothing to stop it with.
    EXPECT_TRUE(enduring->IsPresentationDone(0));
    EXPECT_FALSE(enduring->Destroy);
}

TEST_F(ComponentTest, AnAlphaBlendFadesInHoldsAndFadesOut) {
    const Ref<Component> blend = transition.AlphaText("SpinsWon", "10", 0.0, 0.5, 2.0, 2.5);
    // Fade-in from 0 to 0.5 and fade-out from 2 to 2.5: 0.25 / 0.5 gives 0.5 on the way in, and
    // (2.5 - 2.25) / 0.5 gives 0.5 on the way out.
    for (const auto& [t, alpha] : {std::pair{0.25, 0.5}, {1.0, 1.0}, {2.25, 0.5}, {2.5, 0.0}}) {
        blend->Present(t, 5);
        EXPECT_DOUBLE_EQ(Alpha(*blend), alpha) << t;
    }
    // The end itself still belongs to the blend; it is done once the time is past 2.5.
    EXPECT_FALSE(blend->IsPresentationDone(2.5));
    EXPECT_TRUE(blend->IsPresentationDone(2.6));

    // The end of the fade-out, 2.5, is the length of a loop: 3 - 2.5 = 0.5, halfway through a
    // fade-in of one second.
    const Ref<Component> looping = transition.AlphaText("SpinsWon", "10", 0.0, 1.0, 2.0, 2.5, "center", {}, true);
    looping->Present(3, 5);
    EXPECT_DOUBLE_EQ(Alpha(*looping), 0.5) << "3 s blends as 0.5 s";

    // The fades overlap from 1 to 2. At 1.5 both give 0.75, 1.5 / 2 going in and (3 - 1.5) / 2
    // going out, so this case shows that they are not multiplied together.
    const Ref<Component> early = transition.AlphaText("SpinsWon", "10", 0.0, 2.0, 1.0, 3.0);
    early->Present(1.5, 5);
    EXPECT_DOUBLE_EQ(Alpha(*early), 0.75) << "the fade-out takes over";
    // A steeper fade-out than fade-in shows which of the two applies.
    const Ref<Component> steep = transition.AlphaText("SpinsWon", "10", 0.0, 2.0, 1.0, 1.5);
    // Here the two differ: the fade-in would give 1.25 / 2 = 0.625, the fade-out gives (1.5 -
    // 1.25) / 0.5 = 0.5.
    steep->Present(1.25, 5);
    EXPECT_DOUBLE_EQ(Alpha(*steep), 0.5) << "the fade-out takes over";
}

TEST_F(ComponentTest, AMoveIsLinearAndStopsAtItsFinish) {
    const Ref<Component> move = transition.Move(transition.Sprite("Star"), {0.0, 0.0}, {100.0, 50.0}, 2.0);
    testHost.log.clear();
    // Halfway through the two seconds the sprite is at half of both distances; at 3 it is held at
    // the finish instead of running on to 150, 75.
    for (const double t : {1.0, 3.0}) move->Present(t, 5);
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Slot.DrawSprite Star 50 25 5", "Slot.DrawSprite Star 100 50 5"));
    EXPECT_FALSE(move->IsPresentationDone(2));
    EXPECT_TRUE(move->IsPresentationDone(2.01));
}

TEST_F(ComponentTest, PositionPlacesABlendAndItsTextAlike) {
    const Ref<Component> text = transition.Position(transition.AlphaText("Font", "Hi", 0.0, 0.0, 9.0, 9.0), {30.0, 40.0}, Number(8.0), {});
    testHost.log.clear();
    text->Present(1, 5);
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Slot.DrawString Font \"Hi\" 30 40"));
    EXPECT_EQ(text->Position->z->Get(game), 8.0);
    // The layer 5 that is passed down gives way to the 8 from Position, on the child as well as on
    // the blend.
    EXPECT_EQ(text->Child->GetLayer(5), 8) << "the text draws on the given layer";
}

TEST_F(ComponentTest, ValuesMayBeGeneratorsReadOnEveryUse) {
    game.CurrentAct().nextStageSpins = 8;
    const Ref<Component> text = transition.Text("SpinsWon", [](Game& game) { return Cat(game.CurrentAct().nextStageSpins); });
    // The asset of a text is its font, which is a fixed name here; the generator supplies the
    // words. For the sprite below the generator supplies the asset itself.
    EXPECT_FALSE(text->HasGeneratorAsset());
    text->Present(0, 5);
    game.CurrentAct().nextStageSpins = 12;
    text->Present(0, 5);
    EXPECT_THAT(testHost.log.Starting("Slot.DrawString"),
                testing::ElementsAre("Slot.DrawString SpinsWon \"8\" 0 0", "Slot.DrawString SpinsWon \"12\" 0 0"));
    EXPECT_TRUE(transition.Sprite([](Game&) { return std::string("Star"); })->HasGeneratorAsset());
}

TEST_F(ComponentTest, CombinedConditions) {
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0));
    // With nothing to combine, And holds and Or does not.
    EXPECT_TRUE(conditions.And({})->Evaluate(state.get(), 0.0));
    EXPECT_FALSE(conditions.Or({})->Evaluate(state.get(), 0.0));
    const Ref<Condition> notYet = conditions.Not(conditions.TimeElapsed(2.0));
    EXPECT_TRUE(notYet->Evaluate(state.get(), 1.9));
    // TimeElapsed(2.0) already holds at exactly 2.0, so its negation ends there.
    EXPECT_FALSE(notYet->Evaluate(state.get(), 2.0));
    EXPECT_FALSE(conditions.And({conditions.TimeElapsed(1.0), notYet})->Evaluate(state.get(), 2.5));
    EXPECT_TRUE(conditions.Or({notYet, conditions.TimeElapsed(2.0)})->Evaluate(state.get(), 2.5));
}

TEST_F(ComponentTest, APickStoresItsIndexOnARelease) {
    const Ref<TransitionState> state = transition.New({}, conditions.TimeElapsed(1.0));
    // The function maps the pointer to an index, and 0 means that nothing was picked.
    const Ref<Condition> pick = conditions.Pick([](Game&, Point pointer) { return pointer.x > 100 ? 2 : 0; });
    EXPECT_FALSE(pick->Evaluate(state.get(), 0.0));
    testHost.buttonsReleased.insert(0);
    testHost.mouse = {50, 0};
    EXPECT_FALSE(pick->Evaluate(state.get(), 0.0));
    EXPECT_EQ(state->PickIndex, 0);
    testHost.buttonsReleased.insert(0);
    testHost.mouse = {150, 0};
    EXPECT_TRUE(pick->Evaluate(state.get(), 0.0));
    EXPECT_EQ(state->PickIndex, 2);
    // A release that picks nothing stores its 0 too; no release leaves the index as it is.
    testHost.buttonsReleased.insert(0);
    testHost.mouse = {50, 0};
    EXPECT_FALSE(pick->Evaluate(state.get(), 0.0));
    EXPECT_EQ(state->PickIndex, 0);
    // The picking function returns 2 or 0, so a 3 can come from nowhere but this line. The
    // evaluation above used up the release, so the next one finds none and must leave the 3 alone.
    state->PickIndex = 3;
    EXPECT_FALSE(pick->Evaluate(state.get(), 0.0));
    EXPECT_EQ(state->PickIndex, 3);
}

TEST_F(ComponentTest, TheAcknowledgeHookIsReplacedForEveryConditionMadeFromIt) {
    const Ref<Condition> acknowledge = (*conditions.Acknowledge)();
    testHost.buttonsPressed.insert(0);
    EXPECT_TRUE(acknowledge->Evaluate());
    // The first evaluation consumed the press, so one press acknowledges once.
    EXPECT_FALSE(acknowledge->Evaluate());
    // The condition was made before this replacement and still follows it, because it looks its
    // rule up through the hook when it is evaluated.
    conditions.Acknowledge->Evaluate = [](Condition&) { return true; };
    EXPECT_TRUE(acknowledge->Evaluate());
    EXPECT_TRUE(conditions.Acknowledge->Evaluate());
}

TEST_F(ComponentTest, ACreditRollupWaitsForTheRunningOneThenCreditsTheWinAtOnce) {
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 1);
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 100);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 10);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
    game.RollupPlayer->Start(500, 100);
    // A win of 300 that may start at 0 and is followed by a pause of 1.0.
    const Ref<Component> rollup = transition.CreditRollup(0.0, Money(300), 1.0);
    game.MainUtility->credits = 1000;
    rollup->Present(1, 5);
    EXPECT_EQ(game.MainUtility->credits, 1000) << "another roll-up is running";
    // Slam finishes the running roll-up, which frees the player. The next Present then adds the
    // whole 300 to the 1000 credits, while the roll-up that it started is still counting.
    game.RollupPlayer->Slam();
    rollup->Present(1, 5);
    EXPECT_EQ(game.MainUtility->credits, 1300);
    EXPECT_EQ(game.MainUtility->winMeter, 300);
    EXPECT_TRUE(game.RollupPlayer->IsRollingUp());
    // The host's clock and the component's time move on by the same step. The pause lasts from 0.3
    // to 1.3 on the host's clock, and the component is done when that full second has passed.
    testHost.now = 0.3;
    rollup->Present(1.3, 5);
    EXPECT_FALSE(rollup->IsPresentationDone(1.3)) << "the post pause follows the roll-up";
    testHost.now = 1.3;
    rollup->Present(2.3, 5);
    EXPECT_TRUE(rollup->IsPresentationDone(2.3));
    // Reset makes a finished roll-up wait anew, so the same component can be presented again.
    rollup->Reset();
    EXPECT_FALSE(rollup->IsPresentationDone(0));
}

}  // namespace
}  // namespace rw::test
