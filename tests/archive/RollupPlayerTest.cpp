// The older roll-up: its ratio against the tournament's bet, the speed table in tournaments, the sound at once with the music
// ducked on its voice, and every end of a bonus roll-up that gives the bonus music back.
#include <gmock/gmock.h>

#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

void AnnounceCelebration(Game& game, const EventArgs&) {
    game.Print("announced {} its sound", game.Stage->IsSoundPlaying("Rollup4") ? "after" : "before");
}

struct ArchiveRollup : testing::Test {
    ArchiveGame archive;
    Game& game = archive.Boot();
    TestHost& testHost = archive.testHost;
    RollupPlayer& player = *game.RollupPlayer;
    int slams = 0;

    ArchiveRollup() {
        GiveRollupTiers(game);
        game.GameResults["Main"].acts.push_back({});
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        for (const char* sound : {"Rollup1", "Rollup2", "Rollup3", "Rollup4", "Underscore"}) testHost.main.sounds.insert(sound);
        testHost.main.soundDurations["Rollup2"] = 2;
        game.Event->Register("RollupPlayerSlam", [](Game& game, const EventArgs&) { game.Print("slam"); });
    }
    void Tournament() {
        game.MetaGame = game.Make<MetaGame>();
        game.MetaGame->Tournament.IsEnabled = true;
        testHost.tournament = true;
    }
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const std::string& line : std::exchange(testHost.log.lines, {}))
            if (line.find("Sound") != std::string::npos || line.find("Volume") != std::string::npos) sounds.push_back(line);
        return sounds;
    }
};

TEST_F(ArchiveRollup, TheTierFollowsTheWinAgainstTheTournamentsBetWhileOneRuns) {
    player.Start(300, 50);
    EXPECT_EQ(player.index, 3) << "six times the bet";
    player.Slam();
    Tournament();
    player.Start(300, 50);
    EXPECT_EQ(player.index, 2) << "three times the tournament's bet of 100";
    player.Slam();
    testHost.bet = 0;
    player.Start(300, 50);
    EXPECT_EQ(player.index, 0) << "a tournament bet of nothing starts nothing";
}

TEST_F(ArchiveRollup, AQuickRollUpKeepsToTheSpeedTableInATournamentAndBelowEveryStepKeepsTheEndItHad) {
    testHost.scene["ROLLUP/TYPE"] = "QEP";
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 1);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 200);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 100);
    game.PLATFORM = "SMARTPHONE";
    Tournament();
    player.Start(500, 100);
    EXPECT_EQ(player.targetTime, 5) << "500 at 100 a second, not the sound's length";

    // Below every limit the end stays where it was: still to come, the new win counts up to it; past, it ends at once.
    testHost.now = 2;
    player.Start(150, 100);
    EXPECT_EQ(player.targetTime, 5);
    EXPECT_EQ(player.Update(), false);
    player.Slam();
    testHost.now = 20;
    player.Start(150, 100);
    EXPECT_EQ(player.targetTime, 5);
    EXPECT_EQ(player.Lambda(), 1);
    EXPECT_EQ(player.Update(), true);
}

TEST_F(ArchiveRollup, TheSoundStartsAtOnceWithTheMusicDuckedOnItsVoiceAndTheBonusMusicBackAtEveryEnd) {
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", true);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 0.3);
    game.MainUtility->UnderscoreVoice = host::Voice{.id = 5};
    testHost.log.clear();
    player.Start(300, 100);
    EXPECT_THAT(Sounds(), ElementsAre("Main.SetVoiceVolume 5 0.3", "Main.PlaySound Rollup2")) << "the bonus level where the main has none";

    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.5);
    game.Event->Register("CelebrationStart", AnnounceCelebration);
    testHost.printed.clear();
    player.Start(2000, 100);
    EXPECT_TRUE(player.celebration);
    EXPECT_THAT(testHost.printed, ElementsAre("announced before its sound"));
    EXPECT_THAT(Sounds(), ElementsAre("Main.SetVoiceVolume 5 0", "Main.PlaySound Rollup4"));
    testHost.now = 100;
    EXPECT_EQ(player.Update(), true);
    EXPECT_THAT(Sounds(), ElementsAre("Main.PlaySound RollupTerm4", "Main.StopSound Rollup4", "Slot.StopSound Celebration"))
        << "the main music stays where the roll-up left it";
    EXPECT_THAT(testHost.printed, testing::Contains("slam"));

    // Only the end of a bonus roll-up gives the stage's music its volume back.
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts.push_back({});
    game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 1);
    testHost.bonus.sounds.insert("Rollup1");
    game.BonusUtility->UnderscoreVoice = host::Voice{.id = 7};
    testHost.printed.clear();
    player.Start(300, 100);
    EXPECT_THAT(Sounds(), ElementsAre("Bonus.SetVoiceVolume 7 0", "Bonus.PlaySound Rollup1")) << "a celebration silences it";
    testHost.printed.clear();
    player.Slam();
    EXPECT_THAT(Sounds(), ElementsAre("Bonus.PlaySound RollupTerm1", "Bonus.StopSound Rollup1", "Slot.StopSound Celebration",
                                      "Bonus.SetVoiceVolume 7 1"));
    EXPECT_THAT(testHost.printed, ElementsAre("slam"));
}

// The older end calls off no beat check: an event of that name that another layer has pending still fires.
TEST_F(ArchiveRollup, AnEndCallsOffNoEventPendingUnderTheBeatChecksName) {
    game.Event->Register("CheckCurrentBeatRollUp", [](Game& game, const EventArgs&) { game.Print("beat"); });
    game.Event->TriggerDelayedEvent("CheckCurrentBeatRollUp", true, 1);
    player.Start(300, 100);
    player.Slam();
    testHost.printed.clear();
    testHost.now = 2;
    game.Event->Update();
    EXPECT_THAT(testHost.printed, ElementsAre("beat"));
}

// A start of nothing sets the target and the times, and the roll-up that runs goes on to its own end in its own tier.
TEST_F(ArchiveRollup, ANothingToCountLeavesTheRollUpThatRunsItsTierAndEnd) {
    player.Start(300, 100);
    const int tier = player.index;
    const double end = player.targetTime;
    testHost.now = 0.5;
    player.Update();
    testHost.printed.clear();
    player.Start(0, 100);
    EXPECT_EQ(std::tuple(player.index, player.targetTime), std::tuple(tier, end));
    EXPECT_TRUE(player.IsRollingUp());
    EXPECT_EQ(player.GetTargetValue(), 0);
    EXPECT_THAT(testHost.printed, testing::IsEmpty()) << "no slam";
    testHost.now = end;
    EXPECT_EQ(player.Update(), true);
}

}  // namespace
}  // namespace rw::test
