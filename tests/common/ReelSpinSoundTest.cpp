/*
 * Drives the spin sound as the host would and reads what happened from the test host's log of
 * played, stopped and volume-changed sounds. Settings go into the scene or the layout, spins run
 * through the start and end events, and time passes only when a test moves the clock. The sound
 * index, the running sound and the fades carry over from spin to spin, so within a test each
 * expected sound number depends on the spins before it. Tests clear the log between steps to look
 * at one step alone.
 */
#include "common/Library/State.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/TestHost.h"

namespace rw::test {
namespace {

// Whether the host has paused the frozen loop, for a host that can pause.
struct Paused {
    bool paused = false;
};

struct ReelSpinSoundTest : GameTest {
    ReelSpinSoundTest() {
        // SpinEnd looks its next state up by name and dereferences the result, so a state has to
        // be added here before a test can name it.
        game.MainStates.Add(game.Make<State>("spin"));
        game.MainStates.Add(game.Make<State>("idle"));
        game.MainStates.Add(game.Make<State>("winCycle"));
        // Four sounds of each kind exist on the host, but the counter below admits three until a
        // test raises it.
        for (int number = 1; number <= 4; ++number) {
            testHost.main.sounds.insert(Cat("ReelSpin", number));
            testHost.main.sounds.insert(Cat("SpinOverlay", number));
        }
        Scene("TYPE", "SEQUENTIAL");
        Scene("COUNTER", "3");
        Scene("TRAIL", "FALSE");
    }

    // Scene values are text under a path with slashes; layout values are typed and sit under a
    // path with dots. A test has to pick the side from which the setting is read.
    void Scene(std::string_view key, std::string value) { testHost.scene[Cat("SOUND.SPIN_SOUND/", key)] = std::move(value); }
    void Layout(std::string_view key, Tree value) { game.LYT.Set(Cat("SOUND.SPIN_SOUND.", key), std::move(value)); }
    SpinSound& spin() { return *SpinSoundOf(game); }

    void SpinStart() { game.Event->Trigger("Mainspin:Start"); }
    // The slam flag is written on every end and before the event, so the end's handlers find it
    // set and no slam of an earlier spin carries over.
    void SpinEnd(std::string_view next = "idle", bool slammed = false) {
        spin().Slammed = slammed;
        game.Event->Trigger("Mainspin:End", *game.MainStates.Find(next));
    }
    // The clock moves first, so that both updates see the new time. Beat waits and fades advance
    // only through these calls.
    void Frame(double seconds = 0.05) {
        testHost.now += seconds;
        game.Event->Update();
        game.specialFunction->Update();
    }
    // The match is by prefix: the default takes in every numbered reel sound, with or without
    // "loop", and leaves out the overlays.
    std::vector<std::string> Played(std::string_view prefix = "Main.PlaySound ReelSpin") { return testHost.log.Starting(prefix); }
};

TEST_F(ReelSpinSoundTest, SequentialSoundsGoRoundAndEachSpinStopsTheOneBefore) {
    // Four starts with no end between them: the counter of 3 gives 1, 2, 3 and 1 again. Each start
    // but the first finds a sound to stop, hence three stops.
    for (int spins = 0; spins < 4; ++spins) SpinStart();
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin1", "Main.PlaySound ReelSpin2", "Main.PlaySound ReelSpin3",
                                               "Main.PlaySound ReelSpin1"));
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"),
                testing::ElementsAre("Main.StopSound ReelSpin1", "Main.StopSound ReelSpin2", "Main.StopSound ReelSpin3"));
    EXPECT_EQ(spin().SpinSoundIndex, 1);
}

TEST_F(ReelSpinSoundTest, TheModuleSeedsTheGeneratorByTheCalendarSecondWhenItLoads) {
    // The seed has to equal the host's wall time, not the game clock that the tests move; what is
    // stored beside it is left open.
    EXPECT_THAT(testHost.seeds, testing::Contains(testing::Pair(static_cast<std::uint64_t>(testHost.wallTime), testing::_)));
}

TEST_F(ReelSpinSoundTest, RandomSoundsNeverRepeatOneAfterAnother) {
    Scene("TYPE", "RANDOM");
    Scene("COUNTER", "4");
    // Several neighbouring draws name the same sound: at a counter of 4 both 0.0s mean sound 1 and
    // both 0.99s sound 4. Taken as they come, they would repeat a sound.
    testHost.randoms = {0.0, 0.0, 0.99, 0.99, 0.5, 0.5, 0.1, 0.7, 0.7, 0.3, 0.0, 0.0};
    for (int spins = 0; spins < 12; ++spins) SpinStart();
    const std::vector<std::string> played = Played();
    ASSERT_EQ(played.size(), 12u);
    for (std::size_t spin = 1; spin < played.size(); ++spin) EXPECT_NE(played[spin], played[spin - 1]) << spin;

    // With one sound there is nothing else to choose.
    Scene("COUNTER", "1");
    // The earlier spins have to leave the log, since the next check compares the complete list.
    testHost.log.clear();
    SpinStart();
    SpinStart();
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin1", "Main.PlaySound ReelSpin1"));
}

// A draw that gives the last sound is thrown away and drawn again: the first spin starts after sound 4, so 0.99 (4) and 0.8
// (4 again) are both drawn again, and 0.3 gives 2.
TEST_F(ReelSpinSoundTest, ARandomDrawOfTheLastSoundIsDrawnAgain) {
    Scene("TYPE", "RANDOM");
    Scene("COUNTER", "4");
    // The second spin takes up the list where the first left it: 0.3 gives 2 again and is dropped,
    // then 0.0 gives 1. That uses up the list, so the spins further down get the host's 0.5.
    testHost.randoms = {0.99, 0.8, 0.3, 0.3, 0.0};
    SpinStart();
    SpinStart();
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin2", "Main.PlaySound ReelSpin1"));

    // A source that only ever gives 3 (the test host's 0.5) holds no spin: after 3 the next in turn.
    testHost.log.clear();
    SpinStart();
    SpinStart();
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin3", "Main.PlaySound ReelSpin4"));
}

TEST_F(ReelSpinSoundTest, OverlaysPlayByTheirChanceOnlyWhenThereAreAny) {
    Layout("OVERLAY_CHANCE_OF_PLAYING", 1.0);
    Layout("OVERLAY_TYPE", "SEQUENTIAL");
    // The count of overlays is set in the scene and in the layout alike. With 0 in both, even a
    // chance of 1.0 plays nothing.
    Scene("OVERLAY_COUNTER", "0");
    Layout("OVERLAY_COUNTER", 0);
    SpinStart();
    EXPECT_TRUE(Played("Main.PlaySound SpinOverlay").empty());

    Scene("OVERLAY_COUNTER", "2");
    Layout("OVERLAY_COUNTER", 2);
    Layout("OVERLAY_STOP_ON_SLAM", true);
    // Starting from index 2 of 2, the first spin has to wrap round to overlay 1, which gives 1, 2,
    // 1 over three spins.
    game.ReelSpinSound->SpinOverlaySoundIndex = 2;
    for (int spins = 0; spins < 3; ++spins) SpinStart(), SpinEnd();
    // There are as many overlay stops as spins, although no spin here was slammed.
    EXPECT_EQ(testHost.log.Starting("Main.StopSound SpinOverlay").size(), 3u);
    EXPECT_THAT(Played("Main.PlaySound SpinOverlay"),
                testing::ElementsAre("Main.PlaySound SpinOverlay1", "Main.PlaySound SpinOverlay2", "Main.PlaySound SpinOverlay1"));
    // A chance below the draw plays none.
    Layout("OVERLAY_CHANCE_OF_PLAYING", 0.4);
    testHost.log.clear();
    // No random numbers are queued, so the host draws 0.5, which lies above the chance of 0.4.
    SpinStart();
    EXPECT_TRUE(Played("Main.PlaySound SpinOverlay").empty());
}

TEST_F(ReelSpinSoundTest, ABeatMappedSoundWaitsForTheNextBeat) {
    Layout("BEAT_MAPPED", true);
    testHost.scene["SOUND/UNDERSCORE_BASE_BPM"] = "120";
    // The underscore has played for as long as the clock has run.
    game.MainStage->GetSoundPosition = [](Surface& self, std::string_view) { return self.game.Now() * 1000; };

    // Without an underscore there is no beat, and no sound.
    SpinStart();
    Frame();
    EXPECT_TRUE(Played().empty());

    testHost.main.sounds.insert("Underscore");
    // The clock is set to 0.2 s, inside the first beat, which at 120 beats a minute lasts until
    // 0.5 s. A start on a later beat would have to wait for another boundary.
    testHost.now = 0.2;
    SpinStart();
    double startedAt = 0;
    // Steps frame by frame until the sound is heard and keeps that frame's time. The limit of 20
    // frames, one second, ends the loop if no sound ever comes.
    for (int frame = 0; frame < 20 && Played().empty(); ++frame) Frame(), startedAt = testHost.now;
    // It is sound 2, because the spin without an underscore used up the turn of sound 1 although
    // nothing was heard.
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin2"));
    // At 120 beats a minute the second beat begins at 0.5 s.
    EXPECT_NEAR(startedAt, 0.5, 0.051);
    // One more frame shows that the wait is over after it has played the sound once.
    Frame();
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(ReelSpinSoundTest, ASpinEndStopsTrailsOrFadesTheSound) {
    SpinStart();
    SpinEnd();
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), testing::ElementsAre("Main.StopSound ReelSpin1"));

    // A trailing sound plays on until the next spin stops it.
    Scene("TRAIL", "TRUE");
    SpinStart();
    // The second spin plays sound 2. Clearing the log here leaves only what the end itself does.
    testHost.log.clear();
    SpinEnd();
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound").empty());
    SpinStart();
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), testing::ElementsAre("Main.StopSound ReelSpin2"));

    // A slam stops even a trailing sound; with a fade, over the fade's time.
    Scene("FADE_ON_SLAM", "TRUE");
    Scene("FADE_ON_SLAM_TIME", "0.5");
    testHost.log.clear();
    SpinEnd("idle", true);
    // The fade runs from the slam over 0.5 s: after 0.25 s the volume is 0.5, after 0.45 s it is
    // 0.1, which rounding may print as 0.0999.
    Frame(0.25);
    Frame(0.2);
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume ReelSpin3"),
                testing::ElementsAre("Main.SetSoundVolume ReelSpin3 0.5", testing::ContainsRegex("ReelSpin3 0.(1|0999)")));
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound").empty());
    // At 0.55 s the fade is over, and only now is the sound stopped.
    Frame(0.1);
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), testing::ElementsAre("Main.StopSound ReelSpin3"));
    // The fade ran as a special function and has to take itself out of the table when it is done.
    EXPECT_TRUE(game.specialFunction->GetspecialFunctionTable().empty());
}

// A fade-out past the spin's end (above 1) leaves an unslammed spin's sound to the spin state; a slam still stops it.
TEST_F(ReelSpinSoundTest, ALongFadeOutLeavesOnlyAnUnslammedSoundPlaying) {
    // The limit itself counts as no long fade-out: 1.0 stops the sound, 1.5 leaves it playing
    // unless the spin is slammed.
    const struct {
        double fadeOutEnd;
        bool slammed;
        bool stops;
    } cases[] = {{1.5, false, false}, {1.0, false, true}, {0.5, false, true}, {1.5, true, true}};
    for (const auto& [fadeOutEnd, slammed, stops] : cases) {
        Layout("FADE_OUT_END", fadeOutEnd);
        SpinStart();
        // The first case leaves its sound running, so the next start stops it. Clearing after the
        // start keeps that stop out of the count.
        testHost.log.clear();
        SpinEnd("idle", slammed);
        EXPECT_EQ(testHost.log.Starting("Main.StopSound").size(), stops ? 1 : 0) << fadeOutEnd << (slammed ? " slammed" : "");
    }
}

TEST_F(ReelSpinSoundTest, TheMusicComesBackUnlessARollupTakesItOver) {
    testHost.main.sounds.insert("Underscore");
    // The voice is entered by hand, so that there is music to duck.
    game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    Layout("UNDERSCORE_DUCKING_REEL_SPIN", 0.3);
    SpinStart();
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.3);
    // With this flag up, the end leaves the music at 0.3 for the roll-up. The end also lowers the
    // flag, so the next spin, which ends in idle, brings the volume back to 1.
    game.ReelSpinSound->GoingToWinCycle = true;
    SpinEnd("winCycle");
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.3);
    EXPECT_FALSE(game.ReelSpinSound->GoingToWinCycle);

    SpinStart();
    SpinEnd();
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 1);
}

TEST_F(ReelSpinSoundTest, TheFrozenLoopFadesWhileIdleAndResumesWithTheNextSpin) {
    // The pause state lives with the game, so the two replaced host calls share it and the test
    // can read it.
    game.MainStage->PauseSound = [](Surface& self, Voice, bool paused) { self.game.Ext<Paused>().paused = paused; };
    game.MainStage->GetPauseSound = [](Surface& self, Voice) { return self.game.Ext<Paused>().paused; };
    Scene("TYPE", "FROZEN");
    Scene("FROZEN_IDLE_TIME_MAIN", "1");
    Scene("FROZEN_FADE_TIME_MAIN", "2");
    SpinStart();
    EXPECT_THAT(Played(), testing::ElementsAre("Main.PlaySound ReelSpin1 loop"));
    SpinEnd();
    // The second spin follows without a frame between, so the loop has not begun to fade and there
    // is nothing to resume.
    SpinStart();
    SpinEnd();
    // The loop runs on across spins, never stopped nor started again.
    EXPECT_EQ(Played("Main.PlaySound ReelSpin1").size(), 1u);
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound").empty());
    // The frozen loop takes no turn in the numbered sequence, so the index stays unset.
    EXPECT_FALSE(spin().SpinSoundIndex);

    testHost.log.clear();
    // One second after the end the idle time is just used up and the fade stands at its beginning,
    // so no volume is set yet.
    Frame(1.0);
    EXPECT_TRUE(testHost.log.Starting("Main.SetSoundVolume").empty());
    // Two seconds after the end, one of the two fade seconds has passed: volume 0.5.
    Frame(1.0);
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume"), testing::ElementsAre("Main.SetSoundVolume ReelSpin1 0.5"));
    // At three seconds the fade is complete. The loop is paused, not stopped, so it can resume,
    // and its watcher leaves the table.
    Frame(1.0);
    EXPECT_TRUE(game.Ext<Paused>().paused);
    EXPECT_FALSE(game.specialFunction->GetspecialFunctionTable().Contains(game.ReelSpinSound->_frozenKey));

    // The next spin resumes it at full volume, with a watcher again.
    testHost.log.clear();
    SpinStart();
    EXPECT_FALSE(game.Ext<Paused>().paused);
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume"), testing::ElementsAre("Main.SetSoundVolume ReelSpin1 1"));
    EXPECT_TRUE(Played("Main.PlaySound ReelSpin1 loop").empty());
    EXPECT_TRUE(game.specialFunction->GetspecialFunctionTable().Contains(game.ReelSpinSound->_frozenKey));
    // A spin that does not end in idle leaves the watcher disarmed.
    SpinEnd("winCycle");
    // Five seconds are more than the idle and fade times together, so an armed watcher would have
    // paused the loop by now.
    Frame(5.0);
    EXPECT_FALSE(game.Ext<Paused>().paused);
}

TEST_F(ReelSpinSoundTest, TheFrozenWatcherIsStillFoundWhenAnEarlierSpecialFunctionGoes) {
    game.MainStage->PauseSound = [](Surface& self, Voice, bool paused) { self.game.Ext<Paused>().paused = paused; };
    game.MainStage->GetPauseSound = [](Surface& self, Voice) { return self.game.Ext<Paused>().paused; };
    Scene("TYPE", "FROZEN");
    Scene("FROZEN_IDLE_TIME_MAIN", "1");
    Scene("FROZEN_FADE_TIME_MAIN", "2");
    // This function enters the table ahead of the watcher and leaves it before the spin ends. The
    // end must still reach the watcher through its key; a remembered position would no longer fit,
    // and the fade checked below would not come.
    const int earlier = game.specialFunction->AddSpecialFunction(game.Make<SpecialFunction>());
    SpinStart();
    game.specialFunction->RemoveSpecialFunctionByKey(earlier);
    SpinEnd();
    testHost.log.clear();
    Frame(1.0);
    Frame(1.0);
    EXPECT_THAT(testHost.log.Starting("Main.SetSoundVolume"), testing::ElementsAre("Main.SetSoundVolume ReelSpin1 0.5"));
}

}  // namespace
}  // namespace rw::test
