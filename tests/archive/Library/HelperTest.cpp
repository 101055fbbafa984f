// The older generation's debug switches, skip, button and backup of the state tables.
#include "archive/Library/UIButton.h"
#include "common/Library/Debug.h"
#include "common/Library/Gaffe.h"
#include "common/Platform.h"
#include "host/Entry.h"
#include "tests/archive/Library/OlderStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// Exercises the older generation's helpers on a game whose states and tables the tests fill
// themselves: debug switches and watches, skipping a spin, the button, and backing up and
// restoring. Results are read from the tables, the host's log, the printed lines and the steps
// that the states note down.
TEST_F(OlderStatesTest, TheDebugSwitchesStartOff) {
    const Debug::Switches& flags = game.Debug->Flags;
    EXPECT_FALSE(flags.SuppressAssetWarnings);
    EXPECT_FALSE(flags.TraceStateMachine);
    EXPECT_FALSE(flags.SuppressPrintAwards);
    EXPECT_TRUE(game.Gaffe && game.Gaffe->Update && game.Shortcut->Update) << "the gaffe and shortcut menus are the current ones";
}

// Counts the writes that it is told of.
struct CountingObserver final : Tree::Observer {
    int writes = 0;
    void Writing(std::string_view, const Tree&, const Tree&, std::source_location) override { ++writes; }
};

TEST_F(OlderStatesTest, AWatchLeavesTheTablesReadsWritesAndOtherObserverAsTheyWere) {
    Tree table = Tree::Table();
    table.Set("spins", 1);
    // Attached after the first write and before the watch, so it counts just the two later writes
    // and shows that the watch did not push it out.
    const auto counting = std::make_shared<CountingObserver>();
    table.Observe(counting);
    game.Debug->Watch(table, "spins");
    table.Set("spins", 2);
    // A key that is not watched: the write still has to arrive and still reaches the other
    // observer.
    table.Set("level", 3);
    EXPECT_EQ(table.Int("spins"), 2);
    EXPECT_EQ(table.Int("level"), 3);
    EXPECT_EQ(counting->writes, 2);
    EXPECT_THAT(testHost.printed, testing::Contains("Watched variable \"spins\" assigned value: \"2\" (previously \"1\")"));
}

// Stands in for the new bet, so that the skip leads to "idle" without asking the host for a game.
std::string NewBetToIdle(NewBet&) {
    return "idle";
}

TEST_F(OlderStatesTest, ASecondSkipKeepsTheStatesOwnStepsForItsEnd) {
    State& spin = AddState("spin");
    AddState("idle");
    game.MainUtility->newBet = game.Make<NewBet>();
    game.MainUtility->newBet->exec = NewBetToIdle;
    Start(spin);
    Frame();
    game.Event->Trigger("SkipThisSpin");
    // The second skip comes before a frame has carried out the first. If it saved the steps in
    // place at that moment as the state's own, it would keep the first skip's replacements, and
    // the last two checks would fail.
    game.Event->Trigger("SkipThisSpin");
    Lines().clear();
    EXPECT_EQ(Frame(), "idle");
    // Two skips, but the sounds are stopped once.
    EXPECT_THAT(testHost.log.Starting("Slot.StopAllSounds"), testing::SizeIs(1));
    EXPECT_EQ(Frame(), "idle");
    EXPECT_THAT(Lines(), ElementsAre("start idle after spin", "body idle")) << "the skipped state's own end does not run";
    EXPECT_TRUE(spin.exec.Is(AskForPlan));
    EXPECT_TRUE(spin.OnStateEnd.Is(NoteEnd));
}

TEST_F(OlderStatesTest, TheButtonTakesItsRectangleAsGivenAndWithoutInputOnlyItsDisabledLookStopsAClick) {
    game.LYT.Set("LAYERS.UIBase", 7);
    // With progressives on, scaling by 0.5 would shrink the width from 50 to 25; the rectangle
    // must stay as given.
    game.PROGRESSIVE_ENABLED = true;
    testHost.SetScene({{"PROGRESSIVE_SCALING_OVERRIDE/XSCALE", "0.5"}, {"PROGRESSIVE_SCALING_OVERRIDE/YSCALE", "0.5"}});
    const Ref<ButtonRect> area = game.Make<ButtonRect>();
    area->x = 100, area->y = 200, area->width = 50, area->height = 20;
    area->color = Tint(Color{1, 1, 0, 0});
    bool enabled = true;
    game.Platform->Input->IsEnabled = [](PlatformInput& self) { return *self.game.Ext<bool*>(); };
    // The input hook reads the flag through this pointer, so it has to be set before a button
    // asks, and the loop below can switch input by changing the local.
    game.Ext<bool*>() = &enabled;

    // The two buttons differ only in the fourth picture, the disabled look, which this one lacks.
    const Ref<UIButton> plain = NewOlderUIButton(game, area, {"Up", "Down", "Hover"});
    const Ref<UIButton> dimmable = NewOlderUIButton(game, area, {"Up", "Down", "Hover", "Disabled"});
    EXPECT_EQ(area->width, 50) << "no scaling for the progressive meters";
    EXPECT_EQ(plain->Layer, 7);
    EXPECT_FALSE(plain->Color);

    struct Case {
        bool enabled;
        const char *plainShown, *dimmableShown;
        bool plainClicked, dimmableClicked;
    };
    // With input off, the button without a disabled look still shows "Hover" and takes the click;
    // the other shows "Disabled" and refuses it.
    for (const Case& c : std::initializer_list<Case>{{true, "Hover", "Hover", true, true}, {false, "Hover", "Disabled", true, false}}) {
        enabled = c.enabled;
        // The point (120, 210) lies inside the shared rectangle, which runs from 100 to 150 across
        // and 200 to 220 down.
        for (const Ref<UIButton>& button : {plain, dimmable}) button->Update({120, 210}, false, true);
        EXPECT_EQ(plain->StateAsset, c.plainShown) << c.enabled;
        EXPECT_EQ(dimmable->StateAsset, c.dimmableShown) << c.enabled;
        EXPECT_EQ(plain->Clicked, c.plainClicked) << c.enabled;
        EXPECT_EQ(dimmable->Clicked, c.dimmableClicked) << c.enabled;
    }
}

TEST_F(OlderStatesTest, ARestoreWritesTheBackupsDataBackAsOftenAsItIsAsked) {
    State& spin = AddState("spin");
    Ask(spin, "idle");
    game.MainUtility->CurrentAct = 2;
    host::BackupAllTables(game);
    // Both values are changed again before each restore. If the first restore handed out the
    // backup's own data instead of copying it, the second round's changes would spoil it and
    // "winCycle" and 5 would come back.
    for (int restore = 1; restore <= 2; ++restore) {
        Ask(spin, "winCycle");
        game.MainUtility->CurrentAct = 5;
        host::RestoreAllTables(game);
        EXPECT_EQ(spin.Ext<Plan>().next, "idle") << restore;
        EXPECT_EQ(game.MainUtility->CurrentAct, 2) << restore;
    }
    // Without a state the answer is "idle"; with one it is that state's own name.
    EXPECT_EQ(GetCurrentStateName(game, nullptr), "idle");
    EXPECT_EQ(GetCurrentStateName(game, &spin), "spin");
}

}  // namespace
}  // namespace rw::test
