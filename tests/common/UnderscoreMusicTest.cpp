/*
 * Drives the underscore music through game events and a clock that the tests set by hand, and
 * checks what reaches the host. The fixture replaces three sound hooks of the main stage, so
 * pauses land in a map and the playing position is whatever a test assigns. Starts, stops,
 * volumes, loop points and seeks are read from the host's log instead, where the number after a
 * call's name is the voice. Starting depends on the boot flag, so a test that wants music clears
 * it before it triggers the start.
 */
#include "common/Game.h"
#include "common/RollupPlayer.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

struct UnderscoreTest : PresentationTest {
    UnderscoreMusic& music = *game.UnderscoreMusic;
    // Static, because the hooks below capture nothing and can reach only static data. The value
    // carries over between tests, so a test that depends on it assigns it first.
    static inline double position = 0;
    static inline std::map<int, bool> paused;

    UnderscoreTest() {
        testHost.main.sounds.insert("Underscore");
        game.MainStage->GetSoundPosition = [](Surface&, std::string_view) { return position; };
        game.MainStage->PauseSound = [](Surface&, Voice voice, bool pause) { paused[voice.id] = pause; };
        // A voice that was never paused is not in the map yet; looking it up adds it as false, so
        // it reads as running.
        game.MainStage->GetPauseSound = [](Surface&, Voice voice) { return paused[voice.id]; };
        paused.clear();
    }
    void Booted() { game.MainUtility->justBootedUp = false; }
    Voice voice() { return game.MainUtility->UnderscoreVoice; }
    // The time is absolute, not a step, and a jump of any length is a single update. Timers and
    // fades therefore have to work from the clock and not from the number of frames.
    void Frame(double now) {
        testHost.now = now;
        game.Event->Update();
    }
};

TEST_F(UnderscoreTest, TheMainUnderscoreStartsOnlyAfterBootWithItsLoopRegion) {
    game.LYT.Set("SOUND.BASE_UNDERSCORE_LOOP_START", 500);
    game.LYT.Set("SOUND.BASE_UNDERSCORE_LOOP_END", 9000);
    game.MainUtility->justBootedUp = true;
    // While the boot flag is set, the start is dropped: no voice exists afterwards.
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_FALSE(voice());

    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(testHost.log.lines,
                testing::ElementsAre("Main.PlaySound Underscore loop", "Main.SetVoiceVolume 1 1", "Main.SetSoundLoopPoints 1"));
    EXPECT_EQ(music.CurrentVolume["Main"], 1);

    game.Event->Trigger("Mainbell:Start");
    EXPECT_TRUE(paused[voice().id]);
    game.Event->Trigger("UnderScoreMusic:Resume");
    EXPECT_FALSE(paused[voice().id]);

    game.Event->Trigger("UnderScoreMusic:Stop");
    // The test empties the host's record of playing sounds itself, so that the next start finds
    // nothing playing.
    testHost.main.playing.clear();
    testHost.log.clear();
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.StopVoice 1", "Main.PlaySound Underscore loop", "Main.SetVoiceVolume 2 1"))
        << "a stopped underscore plays again from the beginning, without the loop region";
    EXPECT_EQ(voice().id, 2);
}

TEST_F(UnderscoreTest, APausedUnderscoreResumesAtTheNextPointOfItsSequence) {
    Tree sequence = Tree::Table();
    for (const int point : {0, 800, 1600}) sequence.Append(point);
    game.LYT.Set("SOUND.UNDERSCORE_SEQUENCE", sequence);
    game.LYT.Set("SOUND.UNDERSCORE_LOOP_START", 200);
    // The restart is the first point at or after the position: 950 gives 1600, and 800 is itself a
    // point and stays 800. After the last point, as at 1700, it falls back to the loop start, 200.
    for (const auto& [at, restart] : {std::pair{950.0, 1600.0}, {1700.0, 200.0}, {800.0, 800.0}}) {
        position = at;
        EXPECT_EQ(music.GetRestartTime(), restart) << at;
    }

    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    game.Event->Trigger("UnderScoreMusic:Pause");
    position = 950;
    testHost.log.clear();
    game.Event->Trigger("UnderScoreMusic:Start");
    // The paused voice 1 is kept and moved from 950 to 1600; a new PlaySound here would mean that
    // the music had lost its place.
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.SetSoundPosition Underscore 1600", "Main.SetVoiceVolume 1 1"));
}

TEST_F(UnderscoreTest, TheIdleTimerFadesTheMusicOutUnlessASpinComesFirst) {
    game.LYT.Set("SOUND.IDLE_TIMER", 30);
    game.LYT.Set("SOUND.UNDERSCORE_FADE_OUT_DURATION", 4);
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    int inactive = 0;
    game.Event->Register("Inactive:Start", Callback::Capturing([&inactive](Game&, const EventArgs&) { ++inactive; }));

    game.Event->Trigger("Mainidle:Start");
    Frame(20);
    game.Event->Trigger("Mainspin:Start");
    // At 40 the first idle period would have passed its 30 seconds, but the spin at 20 has
    // cancelled that timer.
    Frame(40);
    EXPECT_EQ(inactive, 0);

    game.Event->Trigger("Mainidle:Start");
    // The second idle period began at 40 and is due at 70, so this frame fires it and starts the
    // fade at 70.5.
    Frame(70.5);
    EXPECT_EQ(inactive, 1);
    testHost.log.clear();
    Frame(72.5);
    // Two of the four seconds have gone, which leaves half the volume. The fade is over at 74.5,
    // before the next frame.
    EXPECT_THAT(testHost.log.lines, testing::ElementsAre("Main.SetVoiceVolume 1 0.5"));
    Frame(75);
    EXPECT_TRUE(paused[voice().id]) << "the fade-out ends in a pause";
    Frame(200);
    // The timer fires once for each idle start; without a new one, even a long wait adds nothing.
    EXPECT_EQ(inactive, 1);
}

TEST_F(UnderscoreTest, SettingTheVolumeStopsAFade) {
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    // The last three values are the start time, the length and the starting volume. If this fade
    // were still alive at 5, half of its 10 seconds, it would log a volume of 0.5.
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeOut", true, 0, true, 0.0, 10.0, 1.0);
    music.SetUnderscoreVolume(0.4);
    testHost.log.clear();
    Frame(5);
    EXPECT_TRUE(testHost.log.lines.empty());
    EXPECT_EQ(music.CurrentVolume["Main"], 0.4);
}

TEST_F(UnderscoreTest, AFadeWithoutLengthSilencesAtOnceAndEndsWhenItsTimeHasPassed) {
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    testHost.log.clear();
    // A length of 0 must not be divided by: the volume goes straight to 0, while the pause waits
    // for a frame later than the start time.
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeOut", true, 0, true, testHost.now, 0.0, 1.0);
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 0")) << "silenced at once";
    EXPECT_FALSE(paused[voice().id]) << "no time has passed yet";
    Frame(testHost.now + 0.1);
    EXPECT_TRUE(paused[voice().id]) << "paused once the time is over";

    // Writing the record directly makes no host call, so the 0.3 logged below can come only from
    // the fade-in.
    music.CurrentVolume["Main"] = 0.3;
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", true, 0, true, testHost.now, 0.0);
    testHost.log.clear();
    Frame(testHost.now + 0.1);
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 0.3"))
        << "at its level, then done";
    testHost.log.clear();
    Frame(testHost.now + 0.1);
    EXPECT_TRUE(testHost.log.Starting("Main.SetVoiceVolume").empty()) << "neither fade runs on";
}

TEST_F(UnderscoreTest, AVolumeIsRecordedEvenWhenNothingPlays) {
    // The second argument picks the entry to record under; without it the entry is "Main". No
    // voice is playing, so the host hears nothing.
    music.SetUnderscoreVolume(0.2, "Bonus");
    EXPECT_EQ(music.CurrentVolume["Bonus"], 0.2);
    EXPECT_TRUE(testHost.log.lines.empty());
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

TEST_F(UnderscoreTest, StartingOnIdleTheMusicPausesWithEachSpinAndFadesBackIn) {
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_IDLE", true);
    game.LYT.Set("SOUND.IDLE_TIMER", 10);
    game.LYT.Set("SOUND.UNDERSCORE_FADE_IN_DURATION", 2);
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    game.Event->Trigger("Mainspin:Start");
    EXPECT_TRUE(paused[voice().id]);
    // After the spin's own ducking.
    music.SetUnderscoreVolume(0.5);

    game.Event->Trigger("Mainidle:Start");
    testHost.log.clear();
    Frame(10.5);
    EXPECT_FALSE(paused[voice().id]);
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 1", "Main.SetVoiceVolume 1 0.5"))
        << "the start sets 1, and the fade begins at the level the music had";
    // The fade-in began at 10.5 and lasts 2 seconds, so at 12.6 it has ended, at full volume and
    // not at the 0.5 where it began.
    Frame(12.6);
    EXPECT_EQ(testHost.log.Starting("Main.SetVoiceVolume").back(), "Main.SetVoiceVolume 1 1");
}

TEST_F(UnderscoreTest, TheReturnFromTheBonusBringsASilentUnderscoreBack) {
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
    Booted();
    // An index other than 0 stands for a running roll-up, and the event then leaves the music
    // alone.
    game.RollupPlayer->index = 2;
    game.Event->Trigger("MainreturnFromBonusWinCycle:Start");
    EXPECT_FALSE(voice()) << "a roll-up still running brings the music back when it ends";
    game.RollupPlayer->index = 0;
    game.Event->Trigger("MainreturnFromBonusWinCycle:Start");
    EXPECT_TRUE(voice());
    testHost.log.clear();
    game.Event->Trigger("MainreturnFromBonusWinCycle:Start");
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty()) << "a playing underscore is left alone";
}

TEST_F(UnderscoreTest, ACoinOutStopsTheMusicAndTheNextStartPlaysItAfresh) {
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    // Kept before the coin-out, so that the checks still name the stopped voice whatever becomes
    // of the current one.
    const Voice first = voice();
    testHost.log.clear();
    game.Event->Trigger("CoinOut:Start");
    EXPECT_THAT(testHost.log.Starting("Main."), testing::ElementsAre(Cat("Main.StopVoice ", first.id)));
    EXPECT_FALSE(paused[first.id]) << "stopped, not paused";
    testHost.main.playing.erase("Underscore");
    testHost.log.clear();
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), testing::ElementsAre("Main.PlaySound Underscore loop"));
}

// A fade-out raised by another layer without a starting volume fades from full.
TEST_F(UnderscoreTest, AFadeOutWithoutAStartingVolumeStartsFromFull) {
    Booted();
    game.Event->Trigger("UnderScoreMusic:Start");
    // Starts at 10 and lasts 4 seconds, with the volume left out. At 11 a quarter has gone, so a
    // start from 1 gives 0.75.
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeOut", true, 0, true, 10.0, 4.0);
    testHost.log.clear();
    Frame(11);
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre(Cat("Main.SetVoiceVolume ", voice().id, " 0.75")));
}

}  // namespace
}  // namespace rw::test
