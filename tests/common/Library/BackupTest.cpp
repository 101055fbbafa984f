/*
 * Checks what a restore brings back by changing states, utilities and a custom object after a
 * backup, then comparing values and addresses. Data is written into the object that is still
 * there, hooks keep their present bodies, and a removed object returns as a new copy. The snapshot
 * outlives a restore, so it can be written again.
 */
#include "tests/common/Library/States.h"

namespace rw::test {
namespace {

// Has one member of each kind that a restore treats differently: a hook, which is left alone, a
// plain value, which is written back, and a Maybe, which is written back only if it was present.
struct Meter : Kind<Meter> {
    using Kind::Kind;
    HOOK(Shown, int());
    int value = 0;
    Maybe<int> peak;
};

int Shown(Meter& self) {
    return self.value;
}

int Doubled(Meter& self) {
    return 2 * self.value;
}

Ref<State> Stay(State& self) {
    return self.DeriveNextState("invalid");
}

struct BackupTest : StatesTest {
    State& spin = AddState("spin");
    State& idle = AddState("idle");
    Ref<Meter> meter = game.Make<Meter>();

    BackupTest() {
        meter->value = 5;
        meter->Shown = Shown;
        game.CustomTables["meter"] = meter;
        // A second key for the same state, to show that both keys lead to one object after a
        // restore.
        game.MainStates["hold"] = game.MainStates["spin"];
        game.MainUtility->CurrentAct = 2;
        game.MainUtility->Ext<Plan>().next = "saved";
        game.BonusUtility->winMeter = 300;
        spin.ShadowIter = 3;
        idle.ShadowIter = 4;
    }
};

TEST_F(BackupTest, RestoringBringsBackDataIntoTheLiveObjectsAndLeavesBodies) {
    host::BackupAllTables(game);
    game.MainUtility->CurrentAct = 7;
    game.MainUtility->Ext<Plan>().next = "changed";
    // First used after the backup, so the snapshot has nothing for it and the 4 stays.
    game.MainUtility->Ext<int>() = 4;
    game.BonusUtility->winMeter = 0;
    spin.ShadowIter = 9;
    spin.exec = Stay;
    meter->value = 9;
    meter->Shown = Doubled;
    game.MainStates["idle"] = nullptr;
    game.MainStates["hold"] = nullptr;
    AddState("late");
    host::RestoreAllTables(game);

    EXPECT_EQ(game.MainUtility->CurrentAct, 2);
    EXPECT_EQ(game.MainUtility->Ext<Plan>().next, "saved");
    EXPECT_EQ(game.MainUtility->Ext<int>(), 4);
    EXPECT_EQ(game.BonusUtility->winMeter, 300);
    EXPECT_EQ(game.MainStates.Find("spin").get(), &spin);
    EXPECT_EQ(game.MainStates.Find("hold").get(), &spin);
    EXPECT_EQ(spin.ShadowIter, 3);
    EXPECT_TRUE(spin.exec.Is(Stay));
    // The present body, Doubled, runs on the restored value: 2 * 5 = 10.
    EXPECT_EQ(meter->Shown(), 10);
    EXPECT_TRUE(game.MainStates.Find("late"));
    ASSERT_TRUE(game.MainStates.Find("idle"));
    // References taken before the restore, such as idle, no longer mean the state in the table.
    EXPECT_NE(game.MainStates.Find("idle").get(), &idle);
    EXPECT_EQ(game.MainStates.Find("idle")->ShadowIter, 4);
}

// What was absent at the snapshot stays as it is now; what was there comes back, and a later absence does not win.
TEST_F(BackupTest, MembersAbsentAtTheSnapshotAreLeftAsTheyAre) {
    game.MainUtility->highestWin = 4;
    host::BackupAllTables(game);
    game.MainUtility->highestWin.reset();
    meter->peak = 12;
    game.BonusUtility->highestWin = 6;
    host::RestoreAllTables(game);

    EXPECT_EQ(game.MainUtility->highestWin, 4);
    EXPECT_EQ(meter->peak, 12);
    EXPECT_EQ(game.BonusUtility->highestWin, 6);

    Maybe<int> copy;
    copy = meter->peak;
    meter->peak = copy = Maybe<int>();
    EXPECT_FALSE(meter->peak) << "outside a restore an absent value is written as any other";
}

// A state that a restore had to put back is a copy of the snapshot, so a second restore still writes the snapshot.
TEST_F(BackupTest, TheSnapshotSurvivesRestoresAndChangesMadeAfterThem) {
    host::RestoreAllTables(game);
    EXPECT_EQ(game.MainUtility->CurrentAct, 2);

    host::BackupAllTables(game);
    game.MainStates["idle"] = nullptr;
    game.CustomTables.erase("meter");
    host::RestoreAllTables(game);
    // If the restored objects were the snapshot's own, these two writes would change it, and the
    // next restore would bring back 42 instead of 4 and 5.
    game.MainStates.Find("idle")->ShadowIter = 42;
    game.CustomTables["meter"]->As<Meter>().value = 42;
    host::RestoreAllTables(game);
    EXPECT_EQ(game.MainStates.Find("idle")->ShadowIter, 4);
    EXPECT_EQ(game.CustomTables["meter"]->As<Meter>().value, 5);
    EXPECT_NE(game.CustomTables["meter"], meter);
}

}  // namespace
}  // namespace rw::test
