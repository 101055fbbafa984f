// The older underscore: a postponed start, a start that neither asks nor sets the volume, a pause at inactivity, fade-ins
// from silence, and no restart as the win cycle after the bonus begins.
#include <gmock/gmock.h>

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "host/Entry.h"
#include "tests/archive/ArchiveGame.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ArchiveUnderscore : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    static inline std::map<int, bool> paused;

    ArchiveUnderscore() {
        testHost.main.sounds.insert("Underscore");
        game.MainStage->PauseSound = [](Surface&, Voice voice, bool pause) { paused[voice.id] = pause; };
        game.MainStage->GetPauseSound = [](Surface&, Voice voice) { return paused[voice.id]; };
        paused.clear();
        game.GameResults["Main"].acts.push_back({});
    }
    Voice voice() { return game.MainUtility->UnderscoreVoice; }
    void Sound(std::string_view key, Tree value) { game.LYT.Set(Cat("SOUND.", key), std::move(value)); }
    void Frame(double now) {
        testHost.now = now;
        game.Event->Update();
    }
    // The sound calls since the last look.
    std::vector<std::string> Lines() {
        std::vector<std::string> sounds;
        for (const std::string& line : std::exchange(testHost.log.lines, {}))
            if (line.find("Sound") != std::string::npos || line.find("Volume") != std::string::npos) sounds.push_back(line);
        return sounds;
    }
};

TEST_F(ArchiveUnderscore, APostponedUnderscoreStartsPausedAtTheFirstBootOnly) {
    Sound("START_BASE_UNDERSCORE_ON_START", true);
    Sound("POSTPONE_BASE_UNDERSCORE", true);
    game.MainUtility->justBootedUp = true;
    host::OnStageStart(game);
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop")) << "no volume set, and a start during the boot";
    EXPECT_TRUE(paused[voice().id]);

    host::OnStageStart(game);
    EXPECT_FALSE(paused[voice().id]) << "a later stage start goes on with the music";
    EXPECT_THAT(Lines(), IsEmpty());
}

// The loop points go with a play that had no voice; after a stop, the music plays again from its start without them.
TEST_F(ArchiveUnderscore, TheLoopIsSwitchedOnByTheGeneralLoopValuesAtAPlayWithoutAVoiceOnly) {
    Sound("BASE_UNDERSCORE_LOOP_START", 500);
    Sound("BASE_UNDERSCORE_LOOP_END", 9000);
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop")) << "the base values alone switch nothing on";

    // As the act's end leaves it, at a transition into the bonus.
    const auto playAfresh = [this] {
        game.MainUtility->UnderscoreVoice = {};
        testHost.main.playing.clear();
    };
    playAfresh();
    Sound("UNDERSCORE_LOOP_START", 0);
    Sound("UNDERSCORE_LOOP_END", 8000);
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop")) << "a loop that starts at 0 is none";

    playAfresh();
    Sound("UNDERSCORE_LOOP_START", 200);
    Sound("UNDERSCORE_LOOP_END", 8000);
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop", "Main.SetSoundLoopPoints 3"));
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(Lines(), IsEmpty()) << "music that plays is left alone";

    game.Event->Trigger("UnderScoreMusic:Stop");
    testHost.main.playing.clear();
    Lines();
    game.Event->Trigger("UnderScoreMusic:Start");
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop"));
}

TEST_F(ArchiveUnderscore, InactivityPausesAtOnceAndIdleMusicFadesInFromSilence) {
    Sound("IDLE_TIMER", 30);
    Sound("UNDERSCORE_FADE_IN_DURATION", 2);
    game.Event->Trigger("UnderScoreMusic:Start");
    game.Event->Trigger("Mainidle:Start");
    Frame(30.5);
    EXPECT_TRUE(paused[voice().id]);

    Sound("START_BASE_UNDERSCORE_ON_IDLE", true);
    testHost.now = 32;
    game.Event->Trigger("Mainidle:Start");
    Lines();
    for (const double now : {62.0, 62.5, 63.5, 64.5, 65.0, 66.0}) Frame(now);
    EXPECT_FALSE(paused[voice().id]);
    EXPECT_THAT(Lines(),
                ElementsAre("Main.SetVoiceVolume 1 0", "Main.SetVoiceVolume 1 0.5", "Main.SetVoiceVolume 1 1", "Main.SetVoiceVolume 1 1"))
        << "from 0 to 1 over two seconds, then done";
}

// A fade-in that cannot play yet changes nothing and is raised again each frame; once a voice exists, it fades.
TEST_F(ArchiveUnderscore, AFadeInWithNoVoiceOrNoDurationStaysArmed) {
    int raised = 0;
    game.Event->Register("UnderScoreMusic:FadeIn", Callback::Capturing([&raised](Game&, const EventArgs&) { ++raised; }));
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", true, 0, true, 0.0, 2.0);
    for (const double now : {0.1, 0.2}) Frame(now);
    EXPECT_EQ(raised, 3) << "at once, and at every frame";
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), IsEmpty());
    game.Event->Trigger("UnderScoreMusic:Start");
    Frame(1);
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), ElementsAre("Main.SetVoiceVolume 1 0.5"));

    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", true, 0, true, 0.0);
    testHost.log.clear();
    raised = 0;
    for (const double now : {1.1, 1.2}) Frame(now);
    EXPECT_EQ(raised, 2) << "the request without a duration took the place of the other";
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), IsEmpty());
}

// Another module's level goes on the voice, and a fade-in that runs goes on; without a voice nothing is set.
TEST_F(ArchiveUnderscore, ALevelGoesOnTheVoiceAndLeavesAFadeInToGoOn) {
    game.UnderscoreMusic->SetUnderscoreVolume(0.5, std::nullopt);
    EXPECT_THAT(Lines(), IsEmpty());
    game.Event->Trigger("UnderScoreMusic:Start");
    game.Event->TriggerOnCondition("UnderScoreMusic:FadeIn", true, 0, true, 0.0, 2.0);
    Lines();
    game.UnderscoreMusic->SetUnderscoreVolume(0.5, std::nullopt);
    Frame(1.5);
    EXPECT_THAT(Lines(), ElementsAre("Main.SetVoiceVolume 1 0.5", "Main.SetVoiceVolume 1 0.75"));
}

// The end of a roll-up that stays in the main stage starts the music and fades it in over the layout's length, and over none
// where the layout gives none; one whose act leads to the bonus starts nothing. Each arms the wait for inactivity.
TEST_F(ArchiveUnderscore, ARollUpThatStaysInTheStageBringsTheMusicBackFadingOnlyOverALength) {
    Sound("START_BASE_UNDERSCORE_ON_START", true);
    Sound("IDLE_TIMER", 30);
    game.Event->Trigger("RollupPlayerSlam");
    for (const double now : {0.5, 1.0}) Frame(now);
    EXPECT_THAT(Lines(), ElementsAre("Main.PlaySound Underscore loop")) << "no length: the fade changes nothing";

    Sound("UNDERSCORE_FADE_IN_DURATION", 2);
    testHost.now = 2;
    game.Event->Trigger("RollupPlayerSlam");
    Frame(3);
    EXPECT_THAT(Lines(), ElementsAre("Main.SetVoiceVolume 1 0", "Main.SetVoiceVolume 1 0.5"));

    game.Event->CancelDelayedEvent("UnderScoreMusic:FadeIn");
    game.GameResults["Main"].acts[1].nextStageKey = "Bonus";
    testHost.now = 4;
    game.Event->Trigger("RollupPlayerSlam");
    EXPECT_THAT(Lines(), IsEmpty()) << "the act leads to the bonus";
    Frame(33);
    EXPECT_FALSE(paused[voice().id]);
    Frame(34.5);
    EXPECT_TRUE(paused[voice().id]) << "thirty seconds after the last roll-up's end";
}

TEST_F(ArchiveUnderscore, TheWinCycleAfterTheBonusRestartsNothing) {
    Sound("START_BASE_UNDERSCORE_ON_START", true);
    game.Event->Trigger("MainreturnFromBonusWinCycle:Start");
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), IsEmpty());
}

}  // namespace
}  // namespace rw::test
