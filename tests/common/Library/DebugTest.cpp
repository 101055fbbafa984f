/*
 * Checks the developer tools against a host that counts breakpoints and records what it is asked
 * to show. The first tests break directly, on a hook's call or on a change in a table, and read
 * the explanation from Printed(), which also empties what it returns, so a later check sees only
 * newer lines. The rest cover the gaffe, shortcut and replay menus, the key codes and the window
 * menu, where flags on a stage's utility decide which menus are shown.
 */
#include "common/Library/Debug.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Gaffe.h"
#include "common/Library/Helper.h"
#include "common/StageUtility.h"
#include "tests/common/Library/DeveloperHost.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct DebugTest : DeveloperTest {
    Debug& debug = *game.Debug;
};

TEST_F(DebugTest, FlagsStartAsTheFrameworkWantsThem) {
    EXPECT_TRUE(debug.Flags.SuppressAssetWarnings);
    EXPECT_TRUE(debug.Flags.TraceStateMachine);
    EXPECT_TRUE(debug.Flags.SuppressPrintAwards);
    EXPECT_FALSE(debug.Flags.DrawClickAreas);
}

TEST_F(DebugTest, BreakSaysWhereFromAndBreaks) {
    // The expected line is counted from here, so the call to Break must stay directly below.
    const int line = __LINE__ + 1;
    debug.Break();
    const auto printed = Printed();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0], Cat("Triggered from line ", line, "."));
    // GoogleTest puts the test's name into the class it generates, so the name of the calling
    // function contains it.
    EXPECT_THAT(printed[1], HasSubstr("BreakSaysWhereFromAndBreaks"));
    EXPECT_EQ(developer.breakpoints, 1);
}

TEST_F(DebugTest, BreakIfBreaksOnTrueAloneAndAnswersItsCondition) {
    // Only the bool true breaks; 1 and "yes" do not. The argument comes back unchanged, so the
    // call can wrap a condition in place.
    EXPECT_EQ(debug.BreakIf(1), 1);
    EXPECT_EQ(debug.BreakIf(std::string("yes")), "yes");
    EXPECT_EQ(debug.BreakIf(false), false);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(developer.breakpoints, 0);
    EXPECT_EQ(debug.BreakIf(true), true);
    EXPECT_EQ(developer.breakpoints, 1);
}

TEST_F(DebugTest, BreakOnCallBreaksAndStillAnswers) {
    developer.heldDuration = 2.5;
    // Without this flag GetMouseHeldDuration answers 0 whatever the host measured, and the 2.5
    // below would not show.
    game.Utility().flags.gaffes = true;
    debug.BreakOnCall(*game.Gaffe, "GetMouseHeldDuration");
    const int line = __LINE__ + 1;
    EXPECT_EQ(game.Gaffe->GetMouseHeldDuration(), 2.5);
    const auto printed = Printed();
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed[0], Cat("Triggered breakpoint while calling function GetMouseHeldDuration from line ", line, "."));
    EXPECT_EQ(developer.breakpoints, 1);
    // A name that the object does not have is refused at once instead of leaving a break that can
    // never happen.
    EXPECT_THROW(debug.BreakOnCall(*game.Gaffe, "NoSuchMember"), Error);
}

TEST_F(DebugTest, BreakOnCallAsksItsPredicateWithTheArguments) {
    // The predicate gets the arguments of the call, here the line to print, and decides whether
    // this call breaks.
    debug.BreakOnCall(game.print, [](std::string_view line) { return line == "stop"; });
    game.Print("go on");
    EXPECT_EQ(developer.breakpoints, 0);
    game.Print("stop");
    EXPECT_EQ(developer.breakpoints, 1);
    // The replaced member still ran for both.
    EXPECT_EQ(testHost.printed.front(), "go on");
    // The break prints lines of its own, so "stop" need not be the last one.
    EXPECT_THAT(testHost.printed, testing::Contains("stop"));
}

TEST_F(DebugTest, BreaksAndTheProfilerFollowTheSameHookTogether) {
    Profiler& profiler = ProfilerOf(game);
    profiler.Init();
    profiler.Start();
    debug.BreakOnCall(*game.Gaffe, "Update");
    game.Gaffe->Update();
    EXPECT_EQ(developer.breakpoints, 1);
    EXPECT_EQ(profiler.functions.at("Gaffe.Update").count, 1);
    // Both tools follow the one call, which is counted once, and nothing of it remains on the call
    // stack afterwards.
    EXPECT_TRUE(debug.CallStack().empty());
}

TEST_F(DebugTest, WatchBreaksOnChangesOnly) {
    Tree table = Tree::Table("Counters");
    table.Set("spins", 1);
    debug.Watch(table, "spins");
    // Writing the value that is already there is no change: it neither prints nor breaks.
    table.Set("spins", 1);
    EXPECT_TRUE(Printed().empty());
    EXPECT_EQ(developer.breakpoints, 0);

    const int line = __LINE__ + 1;
    table.Set("spins", 2);
    const auto printed = Printed();
    ASSERT_GE(printed.size(), 2u);
    EXPECT_EQ(printed[0], "Watched variable \"spins\" assigned value: \"2\" (previously \"1\")");
    EXPECT_EQ(printed[1], Cat("Triggered from line ", line, "."));
    EXPECT_EQ(developer.breakpoints, 1);
    EXPECT_EQ(table.Int("spins"), 2);

    table.Set("other", 5);
    EXPECT_TRUE(Printed().empty());
}

TEST_F(DebugTest, AWatchPredicateDecidesTheBreakButNotTheLine) {
    Tree table = Tree::Table();
    debug.Watch(table, "win", [](const Tree&, const Tree& after) { return after.Number() > 100; });
    table.Set("win", 50);
    // The first write has no earlier value, which the line shows as "absent". The change is
    // printed although 50 is not above 100, so the predicate holds back the break alone.
    EXPECT_THAT(Printed().front(), HasSubstr("(previously \"absent\")"));
    EXPECT_EQ(developer.breakpoints, 0);
    table.Set("win", 500);
    EXPECT_EQ(developer.breakpoints, 1);
}

TEST_F(DebugTest, UnwatchingKeepsTheLastValueAndQuiets) {
    Tree table = Tree::Table();
    debug.Watch(table, "level");
    table.Set("level", 1);
    table.Set("level", 2);
    debug.Unwatch(table, "level");
    EXPECT_EQ(table.Int("level"), 2);
    // Drops the lines of the two watched changes, so that the check below sees only what the third
    // write prints.
    Printed();
    table.Set("level", 3);
    EXPECT_TRUE(Printed().empty());
    // The two breaks are absent to 1 and 1 to 2; the write of 3 comes after Unwatch.
    EXPECT_EQ(developer.breakpoints, 2);
}

TEST_F(DebugTest, ObserveTableShowsTheWholeTable) {
    debug.VSObserveTable(Tree());
    EXPECT_TRUE(developer.observed.empty());
    Tree table = Tree::Table();
    // A dotted key makes a nested table, which is shown as a section with its entries indented.
    table.Set("LAYERS.UIBase", 5);
    debug.VSObserveTable(table);
    ASSERT_EQ(developer.observed.size(), 1u);
    EXPECT_EQ(developer.observed[0], "[LAYERS]\n    UIBase: 5\n");
}

TEST_F(DebugTest, TheGaffeMenuHearsTheLeftButtonOnlyWhileShown) {
    developer.heldDuration = 3;
    game.Gaffe->Update();
    EXPECT_EQ(game.Gaffe->GetMouseHeldDuration(), 0);
    EXPECT_TRUE(testHost.log.Starting("UpdateGaffes").empty());

    game.Utility().flags.gaffes = true;
    testHost.buttonsHeld.insert(MOUSE_LEFT);
    game.Gaffe->Update();
    EXPECT_THAT(testHost.log.Starting("UpdateGaffes"), ElementsAre("UpdateGaffes held"));
    EXPECT_EQ(game.Gaffe->GetMouseHeldDuration(), 3);
    EXPECT_EQ(game.Gaffe->DurationToSpin, 1.5);

    // When the host does not measure, the duration is 0 although 3 is still set, and the request
    // to clear it is not passed on.
    developer.measures = false;
    EXPECT_EQ(game.Gaffe->GetMouseHeldDuration(), 0);
    game.Gaffe->ClearMouseHeldDuration();
    EXPECT_TRUE(testHost.log.Starting("ClearMouseHeldDuration").empty());
}

TEST_F(DebugTest, ChoosingAShortcutClosesTheMenuInTheSameFrame) {
    StageUtility& main = *game.MainUtility;
    main.flags.shortcuts = true;
    game.Shortcut->Update();
    // 0 stands for no choice yet, and the menu stays open until the host reports another index.
    EXPECT_EQ(main.shortcutSelected, 0);
    EXPECT_TRUE(main.flags.shortcuts);

    developer.shortcutIndex = 3;
    game.Shortcut->Update();
    EXPECT_EQ(main.shortcutSelected, 3);
    EXPECT_FALSE(main.flags.shortcuts);
    EXPECT_THAT(testHost.printed, testing::Contains(""));
}

TEST_F(DebugTest, TheReplayMenuFollowsTheStageFlag) {
    // The flag is still off, so this update must not reach the host; the single log line below
    // comes from the second one.
    game.Replay->Update();
    game.Utility().flags.replays = true;
    game.Replay->Update();
    EXPECT_THAT(testHost.log.Starting("UpdateReplays"), ElementsAre("UpdateReplays free"));
}

TEST(KeyCodes, PunctuationSharesTheCodesOfOtherKeys) {
    // The compiler does these checks. Keys that share a code cannot be told apart: a test for
    // KEY_PERIOD is also true for KEY_DELETE.
    static_assert(KEY_PERIOD == KEY_DELETE && KEY_MINUS == KEY_INSERT && KEY_APOSTROPHE == KEY_RIGHTARROW);
    static_assert(KEY_LBRACKET == KEY_LWIN && KEY_BACKSLASH == KEY_RWIN && KEY_RBRACKET == KEY_APPS && KEY_STOP == KEY_WEBSTOP);
    static_assert(KEY_A == 65 && KEY_Z == 90 && KEY_F15 == 126 && KEY_NUMPAD9 == 105 && KEY_GRAVE == 999 && MOUSE_BACK == 3);
    SUCCEED();
}

TEST_F(DebugTest, TheKeyCodesModuleReportsItself) {
    EXPECT_THAT(bootPrinted, testing::IsSupersetOf({"DirectInputKeys", "DIK done"}));
}

TEST_F(DebugTest, TheWindowMenuTogglesTheStagesOwnFlags) {
    const auto& items = host::SystemMenuItems();
    ASSERT_EQ(items.size(), 6u);
    // The item list counts from 0 but the commands count from 1, so items[2] is the entry that
    // command 3 runs below.
    EXPECT_EQ(items[2].menu, "&View");
    EXPECT_EQ(items[2].caption, "&Gaffe Menu");

    host::SYSTEM_MENU(game, 3);
    EXPECT_TRUE(game.MainUtility->flags.gaffes);
    host::SYSTEM_MENU(game, 3);
    EXPECT_FALSE(game.MainUtility->flags.gaffes);

    // The same commands now reach the bonus utility's flags, and the main utility's stay off.
    game.Stage = game.BonusStage;
    host::SYSTEM_MENU(game, 4);
    host::SYSTEM_MENU(game, 5);
    EXPECT_TRUE(game.BonusUtility->flags.symbols && game.BonusUtility->flags.pays);
    EXPECT_FALSE(game.MainUtility->flags.symbols || game.MainUtility->flags.pays);

    host::SYSTEM_MENU(game, 1);
    EXPECT_THAT(testHost.log.Starting("PrintGaffe"), ElementsAre("PrintGaffe \"\""));
    host::SYSTEM_MENU(game, 2);
    EXPECT_THAT(testHost.log.Starting("Quit"), ElementsAre("Quit")) << "the host, which embeds the game, ends it";
    // There are six items, so 7 is the first command past the end, and it throws instead of being
    // ignored.
    EXPECT_THROW(host::SYSTEM_MENU(game, 7), Error);
}

}  // namespace
}  // namespace rw::test
