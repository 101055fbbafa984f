/*
 * Checks the roll-up that counts a win up on the meters. Start divides the win by the bet, takes a
 * tier from that ratio, and sets the sound and the running time; Update then compares the host
 * clock with that time, and Slam ends the count early. Both endings pass through the same steps,
 * which the tests read from the log of sounds and voice volumes. Tests move the clock by hand, and
 * a roll-up counts from the moment of its Start.
 */
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/RollupPlayer.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/Presentation.h"

namespace rw::test {
namespace {

TEST_F(PresentationTest, TheTierCountsTheThresholdsThatTheRatioReaches) {
    const List<double> thresholds{1, 5, 10};
    struct Case {
        double ratio;
        RollupTier tier;
    };
    // The tier is one more than the number of thresholds reached, and equality reaches: 1 gives
    // tier 2, 7 gives tier 3. The flag is set only when all are reached, so 10 and 80 both give
    // tier 4 with a celebration.
    for (const Case& c : {Case{0.5, {1, false}}, Case{1, {2, false}}, Case{7, {3, false}}, Case{10, {4, true}}, Case{80, {4, true}}})
        EXPECT_EQ(game.Rollup->CalculateIndex(c.ratio, thresholds), c.tier) << c.ratio;
    // With no thresholds at all, none is left to reach, so even a ratio of 0.1 is in the last
    // tier.
    EXPECT_EQ(game.Rollup->CalculateIndex(0.1, {}), (RollupTier{1, true})) << "with one tier every roll-up celebrates";
    EXPECT_EQ(game.Rollup->CalculateTargetTimeBySpeed(0, 5), 0) << "no speed never holds the game";
}

struct RollupTest : PresentationTest {
    RollupPlayer& player = *game.RollupPlayer;
    int slams = 0;

    // Tier 3 has no sound on the host, and the lengths of the others differ, so that a target time
    // shows which sound it came from. The pop-up is off, because it would keep the player rolling
    // after the count has ended.
    RollupTest() {
        GiveRollupTiers(game);
        game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.5);
        game.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        for (const char* sound : {"Rollup1", "Rollup2", "Rollup4", "Underscore"}) testHost.main.sounds.insert(sound);
        testHost.main.soundDurations["Rollup2"] = 2;
        testHost.main.soundDurations["Rollup4"] = 6;
        testHost.main.soundDurations["Rollup1"] = 3;
        // Despite its name the event is raised by a natural end as well, so this counts endings of
        // both kinds.
        game.Event->Register("RollupPlayerSlam", Callback::Capturing([this](Game&, const EventArgs&) { ++slams; }));
    }

    // The space after "Sound" lets starts and stops through but keeps out the volume lines, where
    // "Sound" is followed by "Volume".
    std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const std::string& line : testHost.log.lines)
            if (line.find("Sound ") != std::string::npos) sounds.push_back(line);
        return sounds;
    }
};

// Leaves a printed trace and then passes the call on, so the player still gets its real stage.
std::string CountedStage(Previous<&RollupPlayer::GetCurrentStage> previous, RollupPlayer& self) {
    self.game.Print("stage asked");
    return previous(self);
}

// A start reads its stage and the stage's tiers before it looks at the ratio, a win of nothing too; a stage without tiers
// stops only a roll-up that would need them.
TEST_F(RollupTest, EveryStartReadsItsStageBeforeTheRatioTest) {
    player.GetCurrentStage.Wrap(CountedStage);
    player.Start(0, 100);
    EXPECT_THAT(testHost.printed, testing::ElementsAre("stage asked"));
    EXPECT_EQ(player.index, 0);
    // Without the number of tiers, a win of nothing still starts quietly, as it needs no tier; the
    // win of 300 does and throws.
    game.LYT.Erase("ROLLUP.Main.NUM_ROLLUP");
    player.Start(0, 100);
    EXPECT_EQ(player.index, 0);
    EXPECT_ANY_THROW(player.Start(300, 100));
}

TEST_F(RollupTest, ASoundTimedRollUpCountsUpAndEndsWithItsTermSound) {
    // The ratio 300 ÷ 100 = 3 reaches the threshold 1 but not 5, hence tier 2 and Rollup2. Its 2 s
    // less the offset of 0.5 make 1.5.
    player.Start(300, 100);
    EXPECT_EQ(player.index, 2);
    EXPECT_EQ(player.targetTime, 1.5) << "the sound's length less the term offset";
    EXPECT_THAT(testHost.printed, testing::ElementsAre("Rollup2 Duration: 2"));
    EXPECT_THAT(Sounds(), testing::ElementsAre("Main.PlaySound Rollup2"));

    // Half of the 1.5 s has passed, so half of the 300 is counted.
    testHost.now = 0.75;
    EXPECT_EQ(player.Update(), false);
    EXPECT_EQ(player.Lambda(), 0.5);
    EXPECT_EQ(player.GetCurrentValue(), 150);
    EXPECT_EQ(player.GetTargetValue(), 300);

    testHost.log.clear();
    testHost.now = 1.5;
    // Update answers true only in the call that ends the roll-up: false means still counting, and
    // no value means idle. The term sound starts before the counting sound is stopped.
    EXPECT_EQ(player.Update(), true);
    EXPECT_THAT(Sounds(), testing::ElementsAre("Main.PlaySound RollupTerm2", "Main.StopSound Rollup2", "Slot.StopSound Celebration"));
    EXPECT_EQ(slams, 1);
    EXPECT_FALSE(player.IsRollingUp());
    EXPECT_EQ(player.Lambda(), 1);
    // After the end the target is back to 0 while the current value stays at the full win, so the
    // two are not interchangeable once the player is idle.
    EXPECT_EQ(player.GetTargetValue(), 0);
    EXPECT_EQ(player.GetCurrentValue(), 300);
    EXPECT_EQ(player.Update(), std::nullopt);
    player.Slam();
    EXPECT_EQ(slams, 1) << "an idle player neither ends nor raises anything";
}

TEST_F(RollupTest, AWinBeyondSixtyFourBitsRollsUpExactly) {
    // The amount has 30 digits, more than a 64-bit integer or a double can hold exactly, so any
    // detour through either would show in the last digits.
    const Money win = Money::Parse("123456789012345678901234567890");
    player.Start(win, 100);
    EXPECT_TRUE(player.celebration);
    // The celebration takes the full 6 s of Rollup4; the term offset is not taken off here.
    EXPECT_EQ(player.targetTime, 6) << "a ratio above the cap lasts as long as the celebration's sound";
    // At 3 of 6 s the factor is exactly 0.5, so the expected amount is precisely half the win.
    testHost.now = 3;
    player.Update();
    // What the meters show: the whole win less the part not yet counted.
    EXPECT_EQ(win - player.GetTargetValue().Scaled(1 - player.Lambda()), Money::Parse("61728394506172839450617283945"));
    testHost.now = 6;
    player.Update();
    EXPECT_EQ(player.GetCurrentValue(), win);
}

TEST_F(RollupTest, ACelebrationUpToTheCapRunsAtTheCelebrationSpeed) {
    // The ratio is 20, equal to the cap and not above it, so the speed decides: 20 ÷ 4 = 5 s, not
    // the 6 s of the sound.
    player.Start(2000, 100);
    EXPECT_TRUE(player.IsCelebrating());
    EXPECT_EQ(player.targetTime, 5) << "ratio 20 at 4 a second";
}

TEST_F(RollupTest, NothingRollsUpWithoutAWin) {
    player.Start(0, 100);
    EXPECT_FALSE(player.IsRollingUp());
    EXPECT_THAT(Sounds(), testing::IsEmpty());
}

TEST_F(RollupTest, SpeedTiersOfTheQuickTypeScaleWithTheBetMultiplier) {
    testHost.scene["ROLLUP/TYPE"] = "QEP";
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 2);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 0);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 100);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_2", 500);
    game.LYT.Set("ROLLUP.SPEED.SPEED_2", 250);
    game.MainStage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    // 1500 lies above the second limit of 500, so the speed is 250. The ratio of 0.75 reaches no
    // threshold, which makes this tier 1 for the sounds.
    player.Start(1500, 2000);
    EXPECT_EQ(player.targetTime, 3) << "1500 ÷ (250 × 2)";

    // The first tier in the main stage plays on to its own end.
    testHost.log.clear();
    player.Slam();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Slot.StopSound Celebration"));
    // With this setting the first tier is cut like the others: a term sound, then the stop of
    // Rollup1.
    game.LYT.Set("ROLLUP.Main.SLAM_ROLLUP_1", true);
    player.Start(1500, 2000);
    testHost.log.clear();
    player.Slam();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Main.PlaySound RollupTerm1", "Main.StopSound Rollup1", "Slot.StopSound Celebration"));

    // A tournament on a device times it by its sound instead; the prototype hears of no tournament. The tournament is the
    // one the platform fixed when it loaded: the host's answer of the moment does not count.
    game.MetaGame = game.Make<MetaGame>();
    game.MetaGame->Tournament.IsEnabled = true;
    // The bet of 1000 makes the ratio 1.5 and so tier 2, whose sound lasts 2 s. Timing by speed
    // still gives 3, so the two ways can be told apart.
    player.Start(1500, 1000);
    EXPECT_EQ(player.targetTime, 3) << "on the prototype";
    game.PLATFORM = "TABLET";
    // Each Start from here on replaces a roll-up that is still running and has to set the target
    // time anew.
    player.Start(1500, 1000);
    EXPECT_EQ(player.targetTime, 2) << "the length of Rollup2";
    game.MetaGame->Tournament.IsEnabled = false;
    testHost.tournament = true;
    player.Start(1500, 1000);
    EXPECT_EQ(player.targetTime, 3) << "a tournament the platform did not take up";
}

TEST_F(RollupTest, ABakedInEndingPlaysOnAfterANaturalEndButNotAfterASlam) {
    game.LYT.Set("ROLLUP.Main.TERM_BAKED_IN", true);
    player.Start(300, 100);
    testHost.log.clear();
    // By 2 s the roll-up has ended, yet neither a term sound nor a stop of Rollup2 appears,
    // because the ending is part of the sound that is still playing.
    testHost.now = 2;
    player.Update();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Slot.StopSound Celebration"));

    player.Start(300, 100);
    testHost.log.clear();
    // The slam cuts off the built-in ending, so a term sound has to stand in for it. Its name
    // carries no tier number.
    player.Slam();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Main.PlaySound RollupTerm", "Main.StopSound Rollup2", "Slot.StopSound Celebration"));

    // A synchronised count-up loops its sound, which has no end to play on to: the natural end stops it, still without a term.
    game.LYT.Set("ROLLUP.Main.SYNC", true);
    player.Start(300, 100);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound Rollup2"), testing::ElementsAre("Main.PlaySound Rollup2 loop"));
    testHost.log.clear();
    testHost.now = 100;
    player.Update();
    EXPECT_THAT(Sounds(), testing::ElementsAre("Main.StopSound Rollup2", "Slot.StopSound Celebration"));
}

TEST_F(RollupTest, ThePopUpHoldsThenFadesAfterANaturalEndAndVanishesOnASlam) {
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_HOLD_TIME", 1);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP_FADE_TIME", 2);
    player.Start(300, 100);
    // The ratio of 3 is enough for the pop-up, which is shown from the start of the count.
    EXPECT_TRUE(player.drawRollupPopUp);
    testHost.now = 1.5;
    player.Update();
    // The count ends at 1.5 s. The pop-up then holds for 1 s, until 2.5, and fades over 2 s: alpha
    // 0.5 at 3.5 and 0 at 4.5. The player counts as rolling up through all of it.
    for (const auto& [now, alpha] : {std::pair{2.5, 1.0}, {3.5, 0.5}, {4.5, 0.0}}) {
        testHost.now = now;
        EXPECT_TRUE(player.IsRollingUp());
        EXPECT_DOUBLE_EQ(player.GetAlpha(), alpha) << now;
    }
    // The query itself ends the pop-up: the first call past 4.5 s clears it and still answers
    // true, and only the second answers false. An extra call between the two would change the
    // result.
    testHost.now = 4.6;
    EXPECT_TRUE(player.IsRollingUp()) << "the call in which the pop-up ends";
    EXPECT_FALSE(player.IsRollingUp());

    player.Start(300, 100);
    player.Slam();
    EXPECT_FALSE(player.IsRollingUp());

    // A win of the bet itself has the pop-up; one cent less has none.
    for (const auto& [win, shown] : {std::pair{100, true}, {99, false}}) {
        // Reset by hand, so that a true value can only come from the Start that follows.
        player.drawRollupPopUp = false;
        player.Start(win, 100);
        EXPECT_EQ(player.drawRollupPopUp, shown) << win;
        player.Slam();
    }
}

TEST_F(RollupTest, ABeatMappedSoundWaitsForTheNextBeatEachTime) {
    game.LYT.Set("SOUND.BEAT_MAPPING_ROLLUP", true);
    testHost.scene["SOUND/UNDERSCORE_BASE_BPM"] = "120";
    // Static, because a lambda without captures reads it while the test moves it.
    static double position = 0;
    game.MainStage->GetSoundPosition = [](Surface&, std::string_view) { return position; };
    // The second round shows that the wait is set up afresh by every Start and is not used up by
    // the first.
    for (int rollup = 1; rollup <= 2; ++rollup) {
        // A beat lasts 500 ms at 120 beats a minute, so 100 and 400 lie on the first beat and 520
        // on the second. The position goes back to 100 before Start, which takes the beat to wait
        // past from it.
        position = 100;
        testHost.log.clear();
        player.Start(300, 100);
        testHost.now += 0.1;
        position = 400;
        game.Event->Update();
        EXPECT_THAT(Sounds(), testing::IsEmpty()) << "still on the first beat";
        testHost.now += 0.1;
        position = 520;
        game.Event->Update();
        EXPECT_THAT(Sounds(), testing::ElementsAre("Main.PlaySound Rollup2"));
        player.Slam();
    }

    // Slammed before its beat, the sound never starts.
    position = 100;
    player.Start(300, 100);
    player.Slam();
    testHost.log.clear();
    testHost.now += 0.1;
    // 700 is on the second beat and would release a sound that was still waiting.
    position = 700;
    game.Event->Update();
    EXPECT_THAT(Sounds(), testing::IsEmpty());
}

TEST_F(RollupTest, TheMainUnderscoreIsDuckedAndFadesBackInAfterTheRollUp) {
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
    game.LYT.Set("SOUND.UNDERSCORE_FADE_IN_DURATION", 2);
    game.MainUtility->justBootedUp = false;
    game.Event->Trigger("UnderScoreMusic:Start");
    ASSERT_TRUE(game.MainUtility->UnderscoreVoice);

    testHost.log.clear();
    player.Start(300, 100);
    // The voice that the underscore event started is number 1, and the roll-up brings it down to
    // the ducking volume of 0.5.
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 0.5"));
    testHost.now = 1.5;
    testHost.log.clear();
    player.Update();
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 1", "Main.SetVoiceVolume 1 0.5"))
        << "the start sets 1, the fade begins where the ducking left the music";
    // One of the two fade seconds has passed: from 0.5 half way to 1 is 0.75.
    testHost.now = 2.5;
    testHost.log.clear();
    game.Event->Update();
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 0.75"));
    // At 2.1 s the fade is past its length, and the volume ends at exactly 1 instead of running
    // over.
    testHost.now = 3.6;
    testHost.log.clear();
    game.Event->Update();
    EXPECT_THAT(testHost.log.Starting("Main.SetVoiceVolume"), testing::ElementsAre("Main.SetVoiceVolume 1 1"));
}

// The bonus underscore has no handler of its own to bring it back: the roll-up's end sets it to full again.
TEST_F(RollupTest, ABonusRollUpDucksTheBonusUnderscoreAndItsEndRestoresIt) {
    game.LYT.Set("ROLLUP.Bonus.NUM_ROLLUP", 2);
    game.LYT.Set("ROLLUP.Bonus.ROLLUP_1", 1);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 0.25);
    // The stage has to change before the roll-up starts, because the player takes its tiers,
    // sounds and underscore from the stage in play.
    EnterBonus();
    testHost.bonus.sounds.insert("Underscore");
    game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
    const int voice = game.BonusUtility->UnderscoreVoice.id;
    testHost.log.clear();
    // The ratio of 0.5 stays below the single threshold, so this is tier 1 and no celebration.
    player.Start(50, 100);
    player.Slam();
    EXPECT_THAT(testHost.log.Starting("Bonus.SetVoiceVolume"),
                testing::ElementsAre(Cat("Bonus.SetVoiceVolume ", voice, " 0.25"), Cat("Bonus.SetVoiceVolume ", voice, " 1")));
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Bonus"], 1);
}

TEST_F(RollupTest, ARollUpIntoTheBonusLeavesTheMainUnderscoreAlone) {
    game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", true);
    game.MainUtility->justBootedUp = false;
    // The act leads on to the bonus, so the end of the roll-up must not start the main music,
    // although the layout asks for it.
    game.CurrentAct().nextStageKey = "Bonus";
    player.Start(300, 100);
    player.Slam();
    EXPECT_FALSE(game.MainUtility->UnderscoreVoice);
}

}  // namespace
}  // namespace rw::test
