// The older spin state: its sound for each act (in turn, at random, frozen, a re-tumble's), how the sound ends, a tumble's
// duration, and where an act goes once the reels are done.
#include <gmock/gmock.h>

#include "archive/MainStates/Spin.h"
#include "common/Game.h"
#include "common/Library/ShadowState.h"
#include "common/MainStates/Spin.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "core/Error.h"
#include "host/Basic.h"
#include "host/Mechanisms.h"
#include "tests/archive/Road.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Wraps the stage's PlaySound: it prints the name and then hands the call on unchanged, so the
// sound still starts. This puts sounds into the same printed list as the act's results, where
// their order can be compared.
Voice PrintPlayed(Previous<&Surface::PlaySound> previous, Surface& self, std::string_view name, std::optional<std::string_view> option) {
    self.game.Print("played {}", name);
    return previous(self, name, option);
}

struct ArchivedSpin : testing::Test, ArchiveRoad {
    StageUtility& main = *game.MainUtility;
    rw::Spin& spin = *game.MainStates.spin;

    // Writes the keys into the layout under SOUND.SPIN_SOUND and leaves the others as they were,
    // so a second call in a test changes what it names and keeps the rest, such as a TYPE set
    // earlier.
    void Sound(std::initializer_list<std::pair<std::string, std::string>> values) {
        for (const auto& [key, value] : values) testHost.scene[Cat("SOUND.SPIN_SOUND/", key)] = value;
    }
    // A spin of these acts from its start to the state after the reels, with the sounds it started.
    std::string SpinOf(List<host::Act> acts) {
        // The order matters: the result has to be there before the state is entered, and
        // CurrentAct goes back to 1 because an earlier spin moves it on. The log is cleared after
        // the entry, so it holds what the spin's own frames did, and lines of earlier spins are
        // gone.
        Result(std::move(acts));
        main.CurrentAct = 1;
        Enter("spin");
        testHost.log.clear();
        return FramesWhile("spin");
    }
    std::vector<std::string> Started() { return Logged("Main.PlaySound "); }
};

TEST_F(ArchivedSpin, SequentialSoundsGoRoundAndRandomOnesNeverRepeatNorHangWithoutASound) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "3"}});
    std::vector<std::string> sounds;
    // Four rounds over a COUNTER of 3 take the number once past its end: 1, 2, 3 and then 1 again.
    // The lines are gathered per round because SpinOf clears the log.
    for (int round = 0; round < 4; ++round) {
        EXPECT_EQ(SpinOf({ActOf(0)}), "idle");
        for (const std::string& line : Started()) sounds.push_back(line);
    }
    EXPECT_THAT(sounds, ElementsAre("Main.PlaySound ReelSpin1", "Main.PlaySound ReelSpin2", "Main.PlaySound ReelSpin3",
                                    "Main.PlaySound ReelSpin1"));

    Sound({{"TYPE", "RANDOM"}, {"COUNTER", "2"}});
    std::string last;
    for (int round = 0; round < 5; ++round) {
        SpinOf({ActOf(0)});
        ASSERT_THAT(Started(), testing::SizeIs(1));
        // With two sounds to draw from, never repeating means that they alternate. The first round
        // compares with an empty string and so passes whatever was drawn; the four after it carry
        // the check.
        EXPECT_NE(Started()[0], last) << "never the same twice";
        last = Started()[0];
    }
    // No sound to draw from: the draw ends.
    Sound({{"COUNTER", "0"}});
    // TYPE is still RANDOM from the call above, so this spin does reach the draw with a count of
    // 0. A draw that went on until it found a different sound would not return here.
    EXPECT_EQ(SpinOf({ActOf(0)}), "idle");
}

// The start prints the act's results before it chooses and plays the act's sound.
TEST_F(ArchivedSpin, TheStartPrintsTheActBeforeItsSoundPlays) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "3"}});
    // The wrapper has to be in place before the frame that starts the spin, and the printed list
    // is cleared after the entry, so both lines searched for below come from that frame.
    game.MainStage->PlaySound.Wrap(PrintPlayed);
    Result({ActOf(50, {AwardOf(50, {1})})});
    main.CurrentAct = 1;
    Enter("spin");
    testHost.printed.clear();
    Frame(0);
    const std::vector<std::string>& printed = testHost.printed;
    const auto win = std::ranges::find_if(printed, [](const std::string& line) { return line.starts_with("Win: "); });
    const auto played = std::ranges::find(printed, "played ReelSpin1");
    // Both lines must be found before their positions are compared. Were the sound missing, its
    // iterator would be end(), which lies behind every found line, and the order check would pass
    // without it.
    ASSERT_NE(win, printed.end()) << testing::PrintToString(printed);
    ASSERT_NE(played, printed.end()) << testing::PrintToString(printed);
    EXPECT_LT(win, played);
}

// Three empty acts run within one stay in the spin state. The first takes its sound from TYPE and
// COUNTER, the later two from the RE_TUMBLE keys, which count on their own: ReelSpin1, then
// ReSpin1 and ReSpin2. The reels start once for each act.
TEST_F(ArchivedSpin, AnActWithoutAwardsLeadsToTheNextInPlaceWithItsReTumbleSound) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "3"}, {"RE_TUMBLE_TYPE", "SEQUENTIAL"}, {"RE_TUMBLE_COUNTER", "2"}});
    Result({ActOf(0), ActOf(0), ActOf(0)});
    Enter("spin");
    EXPECT_EQ(FramesWhile("spin"), "idle");
    EXPECT_THAT(Started(), ElementsAre("Main.PlaySound ReelSpin1", "Main.PlaySound ReSpin1", "Main.PlaySound ReSpin2"));
    EXPECT_EQ(main.CurrentAct, 3);
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Start", "Start"));
    EXPECT_THAT(testHost.printed, testing::Contains("Next Act: 2 out of 3"));
    EXPECT_EQ(main.messages.right.text, "Game Over") << "the last act's end is the game's";
}

// The awards are parsed as the reels are done: a state inserted after the spin is entered after the parsing, on its answer,
// and takes nothing over.
TEST_F(ArchivedSpin, TheDecisionParsesTheAwardsItselfWithAStateInsertedAfterTheSpin) {
    Result({ActOf(50, {AwardOf(50, {1})})});
    main.CurrentAct = 1;
    const Ref<InsertedState> inserted = game.Make<InsertedState>("Inserted");
    inserted->EntryCondition = [](InsertedState&, std::string_view) { return true; };
    game.MainStates.Add(inserted);
    spin.ShadowStates = {"Inserted"};

    // The two steps are called by hand in the order the test needs: the decision first, then the
    // derivation, which is given the decision's answer. The derivation returns the inserted state
    // and stores that answer in its afterState, so the original target is not lost.
    const std::string next = spin.DetermineNextState();
    EXPECT_FALSE(inserted->afterFunctor) << "no award parsing left for later";
    EXPECT_EQ(spin.DeriveNextState(next), inserted);
    EXPECT_EQ(inserted->afterState, next) << "the shadow state goes on to the parsing's answer";
}

// A layout without re-tumble sounds or a fade plays the spin's own sound and fades nothing.
TEST_F(ArchivedSpin, AbsentKeysMeanNoReTumbleSoundAndNoFade) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "1"}});
    EXPECT_EQ(SpinOf({ActOf(0), ActOf(0)}), "idle");
    // The second act has no RE_TUMBLE keys to go by and falls back on the spin's sequence. With a
    // COUNTER of 1 that is the same sound again, hence two equal lines.
    EXPECT_THAT(Started(), ElementsAre("Main.PlaySound ReelSpin1", "Main.PlaySound ReelSpin1"));
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin1 0"), IsEmpty());
}

TEST_F(ArchivedSpin, ALongFadeCarriesTheSoundPastTheStatesEndAndASlamStopsIt) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "1"}, {"TRAIL", "FALSE"}});
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_START", 0.5);
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_END", 1.2);
    EXPECT_EQ(SpinOf({ActOf(0)}), "idle");
    EXPECT_THAT(Logged("Main.StopSound ReelSpin1"), IsEmpty()) << "the fade ends it";
    // The state is left before the fade has reached its end at 1.2, so further frames are run to
    // let it finish. The volume line for 0 must come exactly once: a fade that stayed registered
    // would write it again in each later frame.
    for (int frame = 0; frame < 30; ++frame) Frame();
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin1"), testing::Contains("Main.SetSoundVolume ReelSpin1 0").Times(1))
        << "down to 0 once, then the fade is gone";
    EXPECT_THAT(Logged("Main.StopSound ReelSpin1"), IsEmpty());

    Result({ActOf(0)});
    Enter("spin");
    Frame();
    // Slammed is set once the spin is under way, and the log is cleared after it, so the stop
    // counted below belongs to the slam. Unlike the fade above, a slam without FADE_ON_SLAM ends
    // the sound with a single StopSound.
    spin.Ext<SpinSound>().Slammed = true;
    testHost.log.clear();
    EXPECT_EQ(FramesWhile("spin"), "idle");
    Frame();
    EXPECT_THAT(Logged("Main.StopSound ReelSpin1"), testing::SizeIs(1));
}

// A slammed spin's fade works on the stage that is current as it runs: a swap during the fade takes it along.
TEST_F(ArchivedSpin, ASlammedSpinsFadeFollowsTheCurrentStage) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "1"}, {"TRAIL", "FALSE"}, {"FADE_ON_SLAM", "TRUE"}, {"FADE_ON_SLAM_TIME", "0.5"}});
    Result({ActOf(0)});
    main.CurrentAct = 1;
    Enter("spin");
    Frame();
    spin.Ext<SpinSound>().Slammed = true;
    testHost.log.clear();
    EXPECT_EQ(FramesWhile("spin"), "idle");
    EXPECT_THAT(Logged("Main.StopSound ReelSpin1"), IsEmpty()) << "a slammed spin fades instead";
    // The first frame after the spin shows the fade at work on the main stage, before the swap.
    // Without this check the later lines could not show that a running fade moved.
    Frame();
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin1"), Not(IsEmpty()));
    // The swap needs a bonus state as well as the stage, since the frames that follow run on the
    // bonus stage. Clearing the log then separates the two halves: from here on the volume steps
    // and the one stop must name Bonus, and none may name Main.
    game.Stage = game.BonusStage;
    game.CurrentBonusState = game.SlotState->Lookup("Bonus", "idle");
    testHost.log.clear();
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_THAT(Logged("Bonus.SetSoundVolume ReelSpin1"), Not(IsEmpty()));
    EXPECT_THAT(Logged("Bonus.StopSound ReelSpin1"), testing::SizeIs(1));
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin1"), IsEmpty());
    EXPECT_THAT(Logged("Main.StopSound ReelSpin1"), IsEmpty());
}

// The next spin starts before the last one's fade begins: each fade takes down its own spin's sound, once.
TEST_F(ArchivedSpin, AFadeKeepsItsOwnSpinsSoundWhenTheNextSpinStartsFirst) {
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "2"}});
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_START", 0.5);
    game.LYT.Set("SOUND.SPIN_SOUND.FADE_OUT_END", 0.9);
    EXPECT_EQ(SpinOf({ActOf(0)}), "idle");
    // These steps stand here in place of SpinOf, which clears the log and would drop lines about
    // the first sound. The COUNTER of 2 gives the second spin ReelSpin2, so each fade can be told
    // apart by the name it lowers.
    Result({ActOf(0)});
    Enter("spin");
    EXPECT_EQ(FramesWhile("spin"), "idle");
    for (int frame = 0; frame < 40; ++frame) Frame();
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin1"), testing::Contains("Main.SetSoundVolume ReelSpin1 0"));
    EXPECT_THAT(Logged("Main.SetSoundVolume ReelSpin2"), testing::Contains("Main.SetSoundVolume ReelSpin2 0").Times(1));
}

TEST_F(ArchivedSpin, TheFrozenLoopPlaysOnAcrossSpinsAndASlamLeavesIt) {
    Sound({{"TYPE", "FROZEN"}, {"FROZEN_IDLE_TIME_MAIN", "1"}, {"FROZEN_FADE_TIME_MAIN", "1"}});
    testHost.main.sounds.insert("ReelSpin1");
    EXPECT_EQ(SpinOf({ActOf(0)}), "idle");
    EXPECT_THAT(Started(), ElementsAre("Main.PlaySound ReelSpin1 loop"));
    Result({ActOf(0)});
    Enter("spin");
    // The log is cleared before the second spin, so a restart of the loop would show up as a new
    // "ReelSpin1 loop" line. The sole sound expected is ReelSpin, without a number.
    testHost.log.clear();
    Frame();
    spin.Ext<SpinSound>().Slammed = true;
    EXPECT_EQ(FramesWhile("spin"), "idle");
    Frame();
    EXPECT_THAT(Started(), ElementsAre("Main.PlaySound ReelSpin")) << "the loop plays on; the spin's own sound is played once";
    EXPECT_THAT(Logged("Main.StopSound"), IsEmpty()) << "a slam leaves the loop";
}

TEST_F(ArchivedSpin, ATumbleLastsAsItsCellFallsAndRefusesALayoutWithoutGravity) {
    main.tumbling = true;
    OlderSpin& older = spin.Ext<OlderSpin>();
    // A fixed cell takes the place of the tumbler's own records, so the duration depends on the
    // gravity alone. The expected 2.5 is the cell's delay of 0.5 and a fall of 2.
    older.TumbleCell = [](State&, const Grid<bool>*) -> std::optional<FallingCell> {
        return FallingCell{.howFarAwayItIsNow = 2400, .delay = 0.5};
    };
    testHost.scene["TUMBLER/GRAVITY"] = "25";
    EXPECT_DOUBLE_EQ(spin.GetSpinDuration(), 2.5);
    for (const char* gravity : {"0", ""}) {
        testHost.scene["TUMBLER/GRAVITY"] = gravity;
        EXPECT_THROW(spin.GetSpinDuration(), Error) << "gravity '" << gravity << "'";
    }
    // Without the tumbler's records the spinner's duration serves.
    older.TumbleCell = [](State&, const Grid<bool>*) -> std::optional<FallingCell> { return std::nullopt; };
    // The layout still holds the gravity refused in the last pass of the loop above. That this
    // call returns 2 and does not throw shows that the spinner's duration is taken without reading
    // the gravity.
    EXPECT_DOUBLE_EQ(spin.GetSpinDuration(), 2);
}

TEST_F(ArchivedSpin, TheBonusSpinsAndWaitsInTheMainStatesOnItsOwnStage) {
    // The bonus has no copies of these two states: its lookup yields the very objects in
    // MainStates. Changes to the main spin or wait therefore reach the bonus too, and their code
    // must work on the current stage.
    for (const char* name : {"spin", "wait"}) EXPECT_EQ(game.SlotState->Lookup("Bonus", name), game.MainStates.Find(name)) << name;
    Sound({{"TYPE", "SEQUENTIAL"}, {"COUNTER", "2"}});
    game.Stage = game.BonusStage;
    Result({ActOf(0)}, "Bonus");
    game.BonusUtility->CurrentAct = 1;
    game.CurrentBonusState = game.SlotState->Lookup("Bonus", "spin");
    // The check asks just that the spin is left; which state follows is not fixed here.
    EXPECT_NE(FramesWhile("spin"), "spin");
    EXPECT_THAT(Logged("Bonus.PlaySound ReelSpin"), ElementsAre("Bonus.PlaySound ReelSpin1"));
    EXPECT_THAT(Logged("Main.PlaySound"), testing::IsEmpty());
    EXPECT_THAT(Reels().calls, ElementsAre("Start"));
}

// A developer host in replay mode.
struct Replaying final : host::BasicDeveloper {
    bool HasReplayManager() const override { return true; }
    bool IsReplayMode() override { return true; }
};

TEST_F(ArchivedSpin, ALaterActOfATumbleStartsFromThePopsAndAReplayedTumbleSeeksNothing) {
    Replaying replaying;
    // The game holds a plain pointer to the developer host, and the replacement is local to this
    // test. The last line puts the old one back before the local is destroyed. Keep the checks
    // between them to EXPECT, since a failing ASSERT would return before that line.
    host::Developer* const developer = std::exchange(game.host.developer, &replaying);
    List<host::Act>& acts = Result({ActOf(0), ActOf(0)});
    acts[1].prevStops = List<int>{1, 2, 3, 4, 5};
    EXPECT_TRUE(spin.ReplayCheck()) << "a replay sets the reels first";
    main.tumbling = true;
    EXPECT_FALSE(spin.ReplayCheck()) << "a tumble starts from where it stands";

    // The pops are stored on the first act but used when the second starts. Hence the first
    // SpinBegin is a plain "Start", although its own act has pops, and the second is "Start pops".
    acts[1].Ext<host::TumbleAct>().pops = Grid<bool>{{true, false, false}};
    main.CurrentAct = 1;
    spin.SpinBegin();
    main.CurrentAct = 2;
    spin.SpinBegin();
    EXPECT_THAT(Reels().calls, ElementsAre("Start", "Start pops"));
    game.host.developer = developer;
}

// The previous spin replaced symbols that the replayed act does not know of: the reels are set to be sure.
TEST_F(ArchivedSpin, AReplayWithoutTheReplacementBeforeItSetsTheReels) {
    host::Act previous = ActOf(0);
    previous.replacement = host::Act::Replacement{.reels = {{{3, 0}}}};
    main.newBet->PrevGameResults = previous;
    List<host::Act>& acts = Result({ActOf(0)});
    // The stops are made equal on purpose, which leaves the replacement as the one difference.
    // Once the act's prev lists the same cell as the previous act's reels, {3, 0}, the answer
    // turns to false.
    acts[1].prevStops = previous.stops;
    EXPECT_TRUE(spin.ReplayReelsNeedSetting());
    acts[1].replacement = host::Act::Replacement{.prev = {{{3, 0}}}};
    EXPECT_FALSE(spin.ReplayReelsNeedSetting()) << "the same replacement and stops need no seek";
}

TEST_F(ArchivedSpin, AReplayOnIndependentReelsSeeksWhenAnyCellShowsAnotherStop) {
    // With this flag the comparison goes by the grids of independent stops, cell by cell. Equal
    // grids need no seek; changing the first cell of the second reel from 3 to 5 is enough to need
    // one. An act without the grid is refused with an Error, not taken as equal.
    testHost.mathFlags["Main"] = "Independent";
    host::Act previous = ActOf(0);
    previous.Ext<host::IndependentAct>().independentStops = Grid<int>{{1, 2}, {3, 4}};
    main.newBet->PrevGameResults = previous;
    List<host::Act>& acts = Result({ActOf(0)});
    std::optional<Grid<int>>& before = acts[1].Ext<host::IndependentAct>().prevStops;
    before = Grid<int>{{1, 2}, {3, 4}};
    EXPECT_FALSE(spin.ReplayReelsNeedSetting());
    (*before)[2][1] = 5;
    EXPECT_TRUE(spin.ReplayReelsNeedSetting());
    before.reset();
    EXPECT_THROW(spin.ReplayReelsNeedSetting(), Error);
}

}  // namespace
}  // namespace rw::test
