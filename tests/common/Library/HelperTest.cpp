/*
 * Runs the library's containers, hit tests, dumps, skip handling and profiler against a TestHost
 * that stands in for the real host. A test sets the host's mouse, buttons, clock or reel data,
 * calls the code, then compares what reached testHost.log and testHost.printed. Those two lists
 * pile up through set-up as well, so the tests that compare them whole clear them first. The skip
 * tests put one printing state in play through Current, so that the printed lines give the order
 * in which the skip and the state's own steps run.
 */
#include "common/Library/Color.h"
#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Events.h"
#include "common/Library/Helper.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using HelperTest = GameTest;

TEST(Lists, GrowAtBothEndsAndQueuesKeepTheirOrder) {
    Deque<int> list;
    EXPECT_TRUE(list.empty());
    list.pushright(2);
    list.pushleft(1);
    list.pushleft(0);
    EXPECT_EQ(list.first, -2);
    EXPECT_EQ(list.last, 0);
    EXPECT_EQ(list[-1], 1);
    EXPECT_THROW(list[1], Error);
    EXPECT_EQ(list.popright(), 2);
    EXPECT_EQ(list.popleft(), 0);
    EXPECT_EQ(list.popleft(), 1);
    EXPECT_THAT([&] { list.popright(); }, testing::ThrowsMessage<Error>(testing::StrEq("list is empty")));

    Queue<std::string> queue;
    queue.enqueue("a");
    queue.push("b");
    queue.enqueue("c");
    // Both enqueue and push add on the left and both dequeue and pop take from the right, so the
    // two pairs of names can be mixed. Three additions bring first from 0 down to -3 while "a",
    // the oldest, stays at the right end.
    EXPECT_EQ(queue.first, -3);
    EXPECT_EQ(queue.numElements, 3);
    EXPECT_EQ(queue.dequeue(), "a");
    EXPECT_EQ(queue.pop(), "b");
    EXPECT_EQ(queue.dequeue(), "c");
    EXPECT_THAT([&] { queue.dequeue(); }, testing::ThrowsMessage<Error>(testing::StrEq("queue is empty")));
}

TEST_F(HelperTest, ButtonsArePressedStrictlyInsideAndPointsOnTheEdge) {
    const Area button{.x = 10, .y = 20, .width = 100, .height = 50};
    // Sets the release anew for each call, because a press that is recognised uses it up; the
    // circle button below shows this.
    const auto release = [&](double x, double y) {
        testHost.mouse = {x, y};
        testHost.buttonsReleased = {MOUSE_LEFT};
        return game.ButtonPressed(&button);
    };
    EXPECT_TRUE(release(50, 40));
    EXPECT_FALSE(release(10, 40)) << "on the left edge";
    EXPECT_FALSE(release(110, 70)) << "on the far corner";
    EXPECT_FALSE(game.ButtonPressed(nullptr));
    // The rectangle spans x 10 to 110 and y 20 to 70 with its edges included, so (10, 70) is in
    // while 9 or 71 is one step out.
    EXPECT_TRUE(PointInRect({10, 70}, 10, 20, 100, 50));
    EXPECT_FALSE(PointInRect({9, 70}, 10, 20, 100, 50));
    EXPECT_TRUE(PointInRect({110, 70}, button)) << "a rectangle's far corner is inside it, unlike a button's";
    EXPECT_FALSE(PointInRect({110, 71}, button));

    // Pressing asks for a button held down over the area, so the mouse being inside is not enough.
    testHost.mouse = {50, 40};
    EXPECT_FALSE(ButtonPressing(game, &button));
    testHost.buttonsHeld = {MOUSE_LEFT};
    EXPECT_TRUE(ButtonPressing(game, &button));

    const Circle round{.x = 0, .y = 0, .r = 5};
    // 3² + 4² is 25, just the square of the radius, and the rim counts. With y at 4.1 the sum is
    // 25.81, which is outside.
    testHost.mouse = {3, 4};
    testHost.buttonsReleased = {MOUSE_LEFT};
    EXPECT_TRUE(CircleButtonPressed(game, &round)) << "on the rim";
    EXPECT_FALSE(CircleButtonPressed(game, &round)) << "the release was taken";
    EXPECT_FALSE(PointInCircle({3, 4.1}, 0, 0, 5));
}

// The scales and the opacity of each sprite drawn on Slot.
void PrintScales(Previous<&Surface::DrawSprite> previous, Surface& self, std::string_view name, double x, double y, int layer,
                 const Tint& color, const Rect* source, double scaleX, double scaleY, const SpriteOptions& options) {
    // A sprite drawn without a tint is printed with alpha 1. The arguments are then passed on
    // unchanged, so the draw still reaches the host's log, which the test compares too.
    self.game.Print("{} x{} y{} alpha {}", name, scaleX, scaleY, color ? color->alpha : 1);
    previous(self, name, x, y, layer, color, source, scaleX, scaleY, options);
}

// The scales are a quarter of the area's size, rounded up: 101 by 50 gives 25.25 and 12.5, drawn
// as 26 and 13, and 8 by 9 gives 2 and 3. The button is dimmed on the first call only, since the
// second finds it pressed.
TEST_F(HelperTest, ShownClickAreasDimEveryButtonNotPressed) {
    game.LYT.Set("LAYERS.DrawnRectArea", 900);
    game.Debug->Flags.DrawClickAreas = true;
    game.Slot->DrawSprite.Wrap(PrintScales);
    const Area button{.x = 10, .y = 20, .width = 101, .height = 50};
    testHost.log.clear();
    testHost.printed.clear();
    testHost.mouse = {50, 40};
    EXPECT_FALSE(game.ButtonPressed(&button));
    testHost.buttonsReleased = {MOUSE_LEFT};
    EXPECT_TRUE(game.ButtonPressed(&button));
    DrawRectArea(game, 1, 2, 8, 9);
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.DrawSprite common_Dim 10 20 900", "Slot.DrawSprite common_Dim 1 2 900"));
    EXPECT_THAT(testHost.printed, ElementsAre("common_Dim x26 y13 alpha 0.7", "common_Dim x2 y3 alpha 0.7"));
}

TEST_F(HelperTest, SmallHelpers) {
    // Halves go up, towards the larger number, on both sides of zero: 2.5 becomes 3 but -2.5
    // becomes -2, as the floor of the number plus a half would give. A rounding away from zero
    // would fail on -2.5 and -0.5.
    for (const auto& [number, rounded] : {std::pair{2.5, 3.0}, {2.49, 2.0}, {-2.5, -2.0}, {-2.6, -3.0}, {0.5, 1.0}, {-0.5, 0.0}})
        EXPECT_EQ(RoundNumber(number), rounded) << number;

    testHost.main.movies.insert("Loop");
    testHost.main.movieDraws["Loop"] = 3;
    // Two checks in a row make one rewind: after the first there is nothing left to rewind.
    RewindMovieCheck(*game.MainStage, "Loop");
    RewindMovieCheck(*game.MainStage, "Loop");
    EXPECT_THAT(testHost.log.Starting("Main.Rewind"), ElementsAre("Main.RewindMovie Loop"));

    // The opacity is the first argument, so (1, 1, 0, 0) is opaque red.
    EXPECT_EQ(colors::White, Surface::GenerateColor(1, 1, 1, 1));
    EXPECT_EQ(colors::Red, Surface::GenerateColor(1, 1, 0, 0));

    testHost.reels = 2;
    testHost.rows = 2;
    testHost.picture = 4;
    // The columns start empty, so the copy has to make the rows as well as fill them.
    Grid<int> picture{{}, {}};
    game.MainUtility->CopyReelPicture(picture, 2);
    EXPECT_EQ(picture, (Grid<int>{{4, 4}, {4, 4}}));
    EXPECT_THAT(testHost.log.Starting("GetReelPicture"), testing::Contains("GetReelPicture Main 1 2 2 1"));

    auto& matrix = game.MainUtility->AnimateMatrix;
    // The rows differ in length on purpose: clearing turns the flags off but keeps the shape.
    matrix = {{true, false}, {true}};
    game.MainUtility->ClearAnimateMatrix();
    EXPECT_EQ(matrix, (Grid<bool>{{false, false}, {false}}));
}

// Whether a game is scaled is settled when it loads, but the scale itself is read at each call.
// The first game follows its bridge from 0.5 to 0.75, while the second, loaded without one, stays
// at 1 even when its host gets the bridge later.
TEST(Helpers, TheScaledBuildIsThatOfTheHostAtLoad) {
    TestHost scaled;
    host::XBridge bridge{.Enabled = true, .Scale = 0.5};
    scaled.host.xBridge = &bridge;
    const auto game = host::LoadGame(scaled.host, {.layers = {{"common"}}});
    EXPECT_EQ(GetCrossbridgeScale(*game), 0.5);
    bridge.Scale = 0.75;
    EXPECT_EQ(GetCrossbridgeScale(*game), 0.75);

    TestHost plain;
    const auto other = host::LoadGame(plain.host, {.layers = {{"common"}}});
    plain.host.xBridge = &bridge;
    EXPECT_EQ(GetCrossbridgeScale(*other), 1);
}

TEST_F(HelperTest, DumpsPrintEachTableOnce) {
    Tree table = Tree::Table();
    table.Set("SPEED", 12);
    table.Set("NAME", "Reel");
    table.Set("INNER.ON", true);
    // SetAt stores the very table that INNER holds, not a copy. The dump prints its contents once,
    // under the first key, and later refers to it as *INNER, which would also keep a table that
    // contains itself from being printed without end.
    table.SetAt("AGAIN", table.At("INNER"));
    testHost.printed.clear();
    PrintTable(game, table);
    EXPECT_THAT(testHost.printed,
                ElementsAre("[SPEED] => 12", "[NAME] => \"Reel\"", "[INNER] => {", "    [ON] => true", "}", "[AGAIN] => *INNER", ""));

    testHost.printed.clear();
    // Rows and columns are numbered from 1, and each row has its own length. Unlike the dump of a
    // tree, no empty line ends the output.
    Print2DTable(game, Grid<int>{{1, 2}, {3}});
    EXPECT_THAT(testHost.printed,
                ElementsAre("--------Row: 1 --------", "Col: 1:   1", "Col: 2:   2", "--------Row: 2 --------", "Col: 1:   3"));
}

struct SkipTest : GameTest {
    // A state that prints what it does, as the state of the stage in play; a name not its own leads to another state.
    Ref<State> Current(std::string_view name) {
        Ref<State> state = game.Make<State>(name);
        state->exec = [](State& self) {
            self.game.Print("presenting");
            return Ref<State>(self);
        };
        state->OnStateEnd = [](State& self, State*) { self.game.Print("own end"); };
        // Prints the name asked for, then either stays in this state or makes a new one, so a test
        // can see which state the skip chose.
        state->DeriveNextState = [](State& self, std::string_view next) {
            self.game.Print("next {}", next);
            return next == self.Name ? Ref<State>(self) : self.game.Make<State>(next);
        };
        // Both stages get a bet that answers "idle"; a test that needs another answer must replace
        // exec after calling Current.
        for (StageUtility* utility : {game.MainUtility.get(), game.BonusUtility.get()}) {
            utility->newBet = game.Make<NewBet>();
            utility->newBet->exec = [](NewBet& self) {
                self.game.Print("new bet");
                return std::string("idle");
            };
        }
        game.CurrentState() = state;
        testHost.printed.clear();
        testHost.log.clear();
        return state;
    }
};

// Two triggers make one skip, with one stop of the sounds and one new bet. The first exec and end
// belong to the skip and print neither "presenting" nor "own end"; the second pair reaches the
// state's own steps again.
TEST_F(SkipTest, TheStateStartsANewBetAndGetsItsOwnStepsBackWhenItEnds) {
    const Ref<State> state = Current("winCycle");
    game.Event->Trigger("SkipThisSpin");
    game.Event->Trigger("SkipThisSpin");
    state->exec();
    state->OnStateEnd(nullptr);
    state->exec();
    state->OnStateEnd(nullptr);
    EXPECT_THAT(testHost.printed, ElementsAre("new bet", "next idle", "presenting", "own end"));
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.StopAllSounds "));
}

// Idle with a bet that the credits do not cover: no change of state would ever end the skip, which ends on its frame.
TEST_F(SkipTest, ANewBetThatLeavesTheStateWhereItIsEndsTheSkipOnItsFrame) {
    const Ref<State> state = Current("idle");
    game.Event->Trigger("SkipThisSpin");
    // The bet answers "idle" and the state is idle already, so the same exec goes on to present.
    // The state's own end is back in place too, though no end came in between.
    EXPECT_EQ(state->exec(), state);
    state->exec();
    state->OnStateEnd(nullptr);
    EXPECT_THAT(testHost.printed, ElementsAre("new bet", "next idle", "presenting", "presenting", "own end"));
    EXPECT_THAT(testHost.log.lines, ElementsAre("Slot.StopAllSounds "));
}

// A host that answers the new bet at once: the main spin state is entered again, as from the wait. The skip's end stands for
// the skipped spin's own, and the new spin starts with its events, which start its sounds.
TEST_F(SkipTest, ASpinAnsweredAtOnceEntersTheSpinStateAgain) {
    const Ref<State> state = Current("spin");
    state->OnStateStart = [](State& self, State* previous) { self.game.Print("own start from {}", previous ? previous->Name : "none"); };
    game.MainUtility->newBet->exec = [](NewBet& self) {
        self.game.Print("new bet");
        return std::string("spin");
    };
    game.Event->Register("Mainspin:End", [](Game& game, const EventArgs&) { game.Print("end event"); });
    game.Event->Register("Mainspin:Start", [](Game& game, const EventArgs&) { game.Print("start event"); });
    game.SlotState->lastState = state;
    game.Event->Trigger("SkipThisSpin");
    // This one call makes the bet, leaves and re-enters the state, and presents. The end event
    // comes before the state's own start and the start event after it, and "own end" is not
    // printed until the real end below.
    EXPECT_EQ((*state)(), state);
    (*state)();
    state->OnStateEnd(nullptr);
    EXPECT_THAT(testHost.printed, ElementsAre("new bet", "next spin", "Transitioning from state 'spin' to 'spin'", "end event",
                                              "own start from spin", "start event", "presenting", "presenting", "own end"));
}

TEST_F(SkipTest, TheBonusSpinWaitsForTheHostsAnswer) {
    // The stage is chosen before Current, which sets the state of the stage in play. On the bonus
    // stage the bet's answer, "idle", is not used as the next state: the game goes to "wait", and
    // the skipped state does not present.
    game.Stage = game.BonusStage;
    const Ref<State> state = Current("spin");
    game.Event->Trigger("SkipThisSpin");
    state->exec();
    EXPECT_THAT(testHost.printed, ElementsAre("new bet", "next wait"));
}

TEST_F(HelperTest, TheProfilerKeepsTheCountAndTheLatestDuration) {
    // The step moves the test clock on by the seconds put in timer, so that each call lasts a
    // known time.
    game.MainUtility->OnGameLaunch = [](StageUtility& self) {
        static_cast<TestHost&>(*self.game.host.clock).now += self.game.MainUtility->timer;
    };
    Profiler& profiler = ProfilerOf(game);
    profiler.Init();
    game.MainUtility->OnGameLaunch();
    EXPECT_TRUE(profiler.functions.empty()) << "nothing is kept before Start";

    profiler.Start();
    // The calls last 1, 4 and 2 ms. The record keeps 2, the latest in milliseconds, and not the
    // longest or the sum of 7. The call after End is not counted.
    for (const double seconds : {0.001, 0.004, 0.002}) {
        game.MainUtility->timer = seconds;
        game.MainUtility->OnGameLaunch();
    }
    profiler.End();
    game.MainUtility->OnGameLaunch();
    const Profiler::Record& record = profiler.functions.at("StageUtility.OnGameLaunch");
    EXPECT_EQ(record.count, 3);
    EXPECT_NEAR(record.time, 2, 1e-9);
    profiler.Clear();
    EXPECT_TRUE(profiler.functions.empty());
}

}  // namespace
}  // namespace rw::test
