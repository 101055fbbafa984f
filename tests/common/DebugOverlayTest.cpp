/*
 * Drives the debug overlay on a developer host through a game cut down to one state. A frame runs
 * the state's body and then the per-frame services; the tests press keys or call the overlay, then
 * look at its lists and at the host's log of drawn text. While the overlay is broken, frames leave
 * the state's body out, so the counter kept in the game shows whether it is frozen. Boot comes
 * before the keys, since it sets enabled and fires the boot event.
 */
#include "common/DebugOverlay.h"
#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "tests/common/Library/DeveloperHost.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The overlay over a one-state game whose frames run the state's body and then the per-frame services.
struct DebugOverlayTest : DeveloperTest {
    DebugOverlayTest() {
        if (!game.specialFunction) game.specialFunction = game.Make<SpecialFunctions>();
        if (!game.SlotState) {
            game.SlotState = game.Make<StateMachine>();
            // Calls the body directly and turns an empty result into the state just run, so that
            // Frame has a state to call next.
            game.SlotState->Step = [](StateMachine& self, State& called, State&) -> Ref<State> {
                const Ref<State> next = called.exec();
                self.game.specialFunction->Update();
                return next ? next : Ref<State>(called);
            };
        }
        state = game.Make<State>("idle");
        state->exec = [](State& self) -> Ref<State> {
            ++self.game.Ext<Frames>().count;
            return self;
        };
        testHost.slot.fonts.insert("Message");
        // The stage's picture, which the breakpoint browser keeps, draws banners.
        game.LYT.Set("LAYERS.Banners", 50);
    }

    struct Frames {
        int count = 0;
    };

    void Boot(bool enabled) {
        dbo.enabled = enabled;
        game.Event->Trigger("JustBootedUp");
        Frame();
    }
    void Frame() { state = (*state)(); }
    void Press(int key) {
        testHost.keysPressed.insert(key);
        Frame();
    }
    int StateFrames() { return game.Ext<Frames>().count; }
    // The closing quote is part of the prefix, so "BP" does not match longer texts. The log
    // gathers over the frames, so the size counts how many times the text was drawn.
    std::vector<std::string> Drawn(std::string_view text) { return testHost.log.Starting(Cat("Slot.DrawString Message \"", text, "\"")); }

    DebugOverlay& Loaded() {
        game.Load("DebugOverlay");
        return *game.DBO;
    }

    Ref<State> state;
    DebugOverlay& dbo = Loaded();
};

TEST_F(DebugOverlayTest, LoadedButNotEnabledItStillRecordsTransitions) {
    EXPECT_EQ(game.ShadowStates["DebugOverlay"], game.DBO);
    EXPECT_TRUE(game.Debug->Flags.TraceStateMachine);
    testHost.now = 12.5;
    EXPECT_EQ(game.Now(), 12.5);

    game.Print("Transitioning from state 'idle' to 'spin'");
    game.Print("Something else");
    ASSERT_EQ(dbo.vars.fifo.size(), 1u);
    EXPECT_EQ(dbo.vars.fifo.front().description, "Transitioning from state 'idle' to 'spin'");
    EXPECT_THAT(testHost.printed, Contains("Transitioning from state 'idle' to 'spin'"));

    Boot(false);
    // Logging is switched on for this object, yet the call stays out of the list: transitions are
    // recorded while the overlay is not enabled, asset calls are not.
    dbo.assets.Settings["sound"].objects[3].logged = true;
    game.Slot->PlaySound("Spin");
    EXPECT_TRUE(dbo.assets.fifo.empty());
    Press(KEY_F3);
    EXPECT_FALSE(dbo.assets.enabled);
}

TEST_F(DebugOverlayTest, F4CyclesThroughTheWatches) {
    dbo.vars.list.push_back({"credits", [](Game& game) { return Tree(static_cast<int>(game.MainUtility->credits.ToInteger())); }});
    // A watch that fails must not take the others with it: the credits line is still drawn.
    dbo.vars.list.push_back({"broken", [](Game&) -> Tree { Fail("no such value"); }});
    game.MainUtility->credits = 250;
    Boot(true);
    Press(KEY_F4);
    EXPECT_TRUE(dbo.vars.global_enabled);
    Frame();
    EXPECT_EQ(Drawn("Globals:").size(), 1u);
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"credits: 250\" 1100 140"));

    Press(KEY_F4);
    EXPECT_FALSE(dbo.vars.global_enabled);
    EXPECT_TRUE(dbo.vars.local_enabled);
    Press(KEY_F4);
    EXPECT_FALSE(dbo.vars.global_enabled || dbo.vars.local_enabled);
}

TEST_F(DebugOverlayTest, LocalValuesShowUntilTheyTimeOut) {
    Boot(true);
    dbo.vars.local_enabled = true;
    Tree award = Tree::Table();
    award.Set("win", 40);
    Tree lines = Tree::Table();
    lines.Set("first", 3);
    award.SetAt("lines", lines);
    dbo.SnH("award", award, 2);
    // The name is already listed, so the first value stays: the rows below still show the table.
    dbo.SnH("award", Tree("again"));
    dbo.SnH("empty");
    Frame();
    // Rows 12 apart from 140; a table's entries, nested ones too, stand a tab further in than the row of their table.
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"award: \" 1107 152"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"[win]: 40\" 1107 164"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"[lines]: \" 1107 176"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"[first]: 3\" 1114 188"));
    EXPECT_THAT(testHost.log.lines, Contains("Slot.DrawString Message \"empty: \" 1100 140"));
    // The award's own timeout of 2 has run out; the value given without one is still within the
    // list's.
    testHost.now = 3;
    Frame();
    ASSERT_EQ(dbo.vars.fifo.size(), 1u);
    EXPECT_EQ(dbo.vars.fifo.front().description, "empty");

    // Without a timeout of its own a value takes the list's.
    dbo.vars.timeout = 8;
    dbo.SnH("longer");
    // Added at 3 with a timeout of 8, this value lasts until 11; the one from time 0 is past its
    // end.
    testHost.now = 10;
    Frame();
    ASSERT_EQ(dbo.vars.fifo.size(), 1u);
    EXPECT_EQ(dbo.vars.fifo.front().description, "longer");
}

TEST_F(DebugOverlayTest, LoggedAssetCallsEnterTheLogOnce) {
    for (auto& object : dbo.assets.Settings["sound"].objects)
        if (object.name == "Slot") object.logged = true;
    Boot(true);
    testHost.slot.sounds.insert("Win");
    // Both calls reach the host, but the repeated one adds no second entry to the list. New
    // entries go to the front.
    game.Slot->StopSound("Win");
    game.Slot->StopSound("Win");
    ASSERT_EQ(dbo.assets.fifo.size(), 1u);
    EXPECT_EQ(dbo.assets.fifo.front().description, "SS-St: Win");
    game.Slot->PlaySound("Win");
    EXPECT_EQ(dbo.assets.fifo.front().description, "PS-St: Win Ch: 1");
    EXPECT_EQ(testHost.log.Starting("Slot.StopSound Win").size(), 2u);

    Press(KEY_F3);
    Frame();
    EXPECT_EQ(Drawn("Assets:").size(), 1u);
    EXPECT_EQ(Drawn("PS-St: Win Ch: 1").size(), 1u);
    testHost.now = 6;
    Frame();
    EXPECT_TRUE(dbo.assets.fifo.empty());
}

TEST_F(DebugOverlayTest, ASwitchedOffObjectKeepsItsCallsFromTheHost) {
    for (auto& object : dbo.assets.Settings["movie"].objects)
        if (object.name == "MainStage") object.enabled = false, object.logged = true;
    Boot(true);
    testHost.main.movies.insert("Intro");
    // The calls report the movie as drawn and done although no DrawMovie reached the host, so a
    // state that waits for the movie can go on. The log entry is still made.
    EXPECT_TRUE(game.MainStage->MovieIsDone("Intro"));
    EXPECT_TRUE(game.Stage->DrawMovie("Intro", 0, 0, 1, 1, 1, {}, nullptr));
    EXPECT_TRUE(testHost.log.Starting("Main.DrawMovie").empty());
    EXPECT_EQ(dbo.assets.fifo.front().description, "DM-Ms: Intro");
}

TEST_F(DebugOverlayTest, ABreakpointFreezesTheStatesUntilItIsLetGo) {
    Boot(true);
    dbo.Break();
    EXPECT_FALSE(dbo.broken);  // Breakpoints are off until F2.

    Press(KEY_F2);
    // While breakpoints are on the overlay says so in its corner, from the next frame.
    Frame();
    EXPECT_THAT(Drawn("BP"), ElementsAre("Slot.DrawString Message \"BP\" 10 50"));
    // Two broken frames draw the watches twice and leave the counter alone. The press that lets go
    // runs no body either, so after one more frame the counter stands just one higher.
    const int frames = StateFrames();
    dbo.Break();
    EXPECT_TRUE(dbo.broken);
    Frame();
    Frame();
    EXPECT_EQ(StateFrames(), frames);
    EXPECT_EQ(Drawn("Globals").size(), 2u);

    Press(KEY_F2);
    EXPECT_FALSE(dbo.broken);
    Frame();
    EXPECT_EQ(StateFrames(), frames + 1);
}

TEST_F(DebugOverlayTest, TheSnapshotShowsTheCallsThatLedToTheBreak) {
    Boot(true);
    dbo.bp.enabled = true;
    game.Gaffe->Update = [](Gaffe& self) { self.game.DBO->Break(); };
    game.Gaffe->Update();
    ASSERT_GE(dbo.bp.callstack.size(), 3);
    EXPECT_EQ(dbo.bp.callstack[1].label, "Globals");
    EXPECT_THAT(dbo.bp.callstack[2].label, HasSubstr(", f: "));
    EXPECT_THAT(dbo.bp.callstack[3].label, HasSubstr(", f: Gaffe.Update -> "));
    const auto& nodes = dbo.bp.callstack[3].nodes;
    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes[0].key, "self:");
    EXPECT_EQ(nodes[0].value, "Gaffe");

    // Clicking the third label selects its frame.
    dbo.font = "Message";
    // A character is 0.7 * 10 = 7 wide and the labels start at 10, so the third begins after the
    // widths of the first two; the added 1 puts the mouse just inside it.
    const double x = 10 + 0.7 * 10 * (dbo.bp.callstack[1].label.size() + dbo.bp.callstack[2].label.size()) + 1;
    testHost.mouse = {x, 55};
    testHost.buttonsPressed.insert(MOUSE_LEFT);
    Frame();
    EXPECT_EQ(dbo.bp.frame, 3);
}

TEST_F(DebugOverlayTest, ControlBBreaksInTheNextRender) {
    Boot(true);
    dbo.bp.enabled = true;
    testHost.keysHeld.insert(KEY_LCONTROL);
    Press(KEY_B);
    EXPECT_TRUE(dbo.userBreak);
    // The key only sets userBreak; the next drawing of the UI does the break and clears the flag.
    game.Platform->UI->DrawCustomizedUI();
    EXPECT_TRUE(dbo.broken);
    EXPECT_FALSE(dbo.userBreak);
}

TEST_F(DebugOverlayTest, PressingSpinLetsABreakGo) {
    Boot(true);
    dbo.bp.enabled = true;
    // The hook captures nothing, so a negative frame counter stands for the pressed button. The
    // counter keeps its value while the state's body does not run.
    game.Platform->Input->SpinPressed = [](PlatformInput& self) { return self.game.Ext<Frames>().count < 0; };
    dbo.Break();
    Frame();
    EXPECT_TRUE(dbo.broken);
    game.Ext<Frames>().count = -1;
    Frame();
    EXPECT_FALSE(dbo.broken);
}

TEST_F(DebugOverlayTest, TheSlowdownKeys) {
    Boot(true);
    Press(KEY_S);
    Press(KEY_S);
    EXPECT_DOUBLE_EQ(dbo.slow, 0.1);
    // Now is the host's clock less slow_time: 10 - 2 = 8. Alt with S clears that lag and keeps the
    // rate, while Ctrl with S sets the rate to 0.
    dbo.slow_time = 2;
    testHost.now = 10;
    EXPECT_EQ(game.Now(), 8);
    testHost.keysHeld.insert(KEY_RMENU);
    Press(KEY_S);
    EXPECT_EQ(dbo.slow_time, 0);
    EXPECT_DOUBLE_EQ(dbo.slow, 0.1);
    testHost.keysHeld = {KEY_RCONTROL};
    Press(KEY_S);
    EXPECT_EQ(dbo.slow, 0);
}

}  // namespace
}  // namespace rw::test
