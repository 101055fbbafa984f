// The NEROWICK pack on the development host: the Precog shake, the roll-up tiers and celebrations, and the win flow.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainGotoWinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "devhost/DevHost.h"
#include "features/NEROWICKGAMES/Nerowick.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct Nerowick : Play {
    explicit Nerowick(const std::string& extra = {}, std::string_view platform = "PROTOTYPE/VRX", std::string_view id = "nerowickgames")
        : Play(PackConfig(std::string(id), extra), platform) {}
    Precog& precog() { return PrecogOf(game()); }
    bool triggered() { return game().StandardSpinner->Ext<NerowickSpinner>().precogTriggered; }
    Spinner& spinner() { return *game().MainUtility->ReelSpinner; }
    void Steps(int frames) {
        for (int frame = 0; frame < frames; ++frame) session.Step();
    }
    // Plays into the spin of the gaffe, then to its frame at `seconds` after the spin began.
    void SpinFor(std::string_view gaffe, double seconds) {
        Start(gaffe);
        ASSERT_TRUE(Until("Main:spin"));
        // The state starts on the frame after its name changed.
        session.Step();
        while (game().Now() - *game().MainStates.spin->SpinStartTime < seconds && session.StateName() == "Main:spin") session.Step();
    }
};

std::string Thresholds(std::string_view threshold, std::string_view chance) {
    return fmt::format("[layout.GAME_FEATURE.NEROWICK_GAMES_CONFIG.PRECOG.Main]\nTHRESHOLD = \"{}\"\nCHANCE = \"{}\"\n", threshold, chance);
}

int anticipationChoices = 0;

// The small win pays one and a half times the bet. A spin that shakes skips the anticipation choice; one that does not makes it.
TEST(NerowickTest, OnlyASpinPayingMoreThanTheThresholdShakesByItsChance) {
    struct Case {
        std::string_view gaffe, threshold, chance;
        bool shakes;
    };
    for (const Case& c : {Case{"small-win", "1.5", "1", false}, Case{"small-win", "1.4", "1", true}, Case{"big-win", "20", "0", false},
                          Case{"big-win", "20", "1", true}, Case{"no-win", "-1", "1", true}}) {
        Nerowick play(Thresholds(c.threshold, c.chance));
        anticipationChoices = 0;
        play.game().IntelliSymbols->ProcessBySymbol = [](IntelliSymbols&, AnticipationHandler&) { ++anticipationChoices; };
        play.SpinFor(c.gaffe, 0.1);
        EXPECT_EQ(play.triggered(), c.shakes) << c.gaffe << " " << c.threshold << " " << c.chance;
        EXPECT_EQ(anticipationChoices, c.shakes ? 0 : 1) << c.gaffe << " " << c.threshold << " " << c.chance;
    }
}

TEST(NerowickTest, ASlamBeforeTheDelayCancelsTheShake) {
    Nerowick play;
    play.SpinFor("big-win", 0.2);
    ASSERT_TRUE(play.triggered());
    (*play.spinner().Slam)();
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_FALSE(play.precog().started);
    EXPECT_EQ(play.precog().xOffset, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"PreCog\""}), IsEmpty());
}

// Whole pixels, rounded down, out to the peak and back in each quarter second of a shake.
TEST(NerowickTest, TheShakeMovesOutAndBackAndASlamStopsItAtOnce) {
    Nerowick play;
    play.SpinFor("big-win", 0.5 + 0.0625);
    Precog& precog = play.precog();
    ASSERT_TRUE(precog.started);
    EXPECT_DOUBLE_EQ(precog.timePerShake, 0.25);
    EXPECT_DOUBLE_EQ(std::abs(precog.targetX), 14.4);
    const double lambda = std::min((play.game().Now() - precog.StartTime) / 0.125, 1.0);
    EXPECT_EQ(precog.xOffset, static_cast<int>(std::floor(precog.targetX * (precog.resetting ? 1 - lambda : lambda))));
    EXPECT_NE(precog.xOffset, 0);
    EXPECT_THAT(play.Lines({"PlaySound \"PreCog\""}), SizeIs(1));
    // The rest of the first shake: out to the peak, then straight back.
    int backFrames = 0;
    for (int frame = 0; frame < 20 && !precog.done; ++frame) {
        play.session.Step();
        const double part = std::min((play.game().Now() - precog.StartTime) / 0.125, 1.0);
        EXPECT_EQ(precog.xOffset, static_cast<int>(std::floor(precog.targetX * (precog.resetting ? 1 - part : part)))) << frame;
        if (precog.resetting && precog.xOffset != 0 && std::abs(precog.xOffset) < std::abs(precog.targetX) - 1) ++backFrames;
    }
    EXPECT_GT(backFrames, 0);
    // Every reel keeps advancing while it shakes.
    for (const Ref<SpinRecord>& record : play.game().SpinnerState) EXPECT_TRUE(record->dontStop || record->state != "Advance");

    (*play.spinner().Slam)();
    EXPECT_EQ(precog.xOffset, 0);
    EXPECT_EQ(precog.yOffset, 0);
    EXPECT_TRUE(precog.done);
    EXPECT_THAT(play.Lines({"StopSound \"PreCog\""}), SizeIs(1));
    ASSERT_TRUE(play.Until("Main:animate"));
}

TEST(NerowickTest, AShakeThatRunsItsCourseLandsTheReelsAndLetsItsSoundPlay) {
    Nerowick play;
    play.SpinFor("big-win", 1.45);
    EXPECT_FALSE(play.precog().done);
    for (int frame = 0; frame < 30 && !play.precog().done; ++frame) play.session.Step();
    const double ended = play.game().Now() - *play.game().MainStates.spin->SpinStartTime;
    EXPECT_TRUE(play.precog().done);
    EXPECT_TRUE(play.precog().trailSound);
    EXPECT_NEAR(ended, 1.5, 0.04);
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_THAT(play.Lines({"StopSound \"PreCog\""}), IsEmpty());
    EXPECT_EQ(play.precog().xOffset, 0);
}

// A shake that begins while the last reels settle is over with the spin, and leaves nothing displaced.
TEST(NerowickTest, AShakeBegunInTheLastBounceEndsWithTheSpin) {
    // A long shake, which the landing reels cannot wait for.
    Nerowick play(Thresholds("20", "0") + "[layout.GAME_FEATURE.NEROWICK_GAMES_CONFIG.PRECOG]\nDURATION = \"5\"\nSHAKES = \"20\"\n");
    play.SpinFor("big-win", 0.05);
    const auto landing = [&play] {
        for (const Ref<SpinRecord>& record : play.game().SpinnerState)
            if (record->state != "BounceDown" && record->state != "BounceUp" && record->state != "Done") return false;
        return true;
    };
    for (int frame = 0; frame < 400 && !landing(); ++frame) play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:spin");
    play.game().StandardSpinner->Ext<NerowickSpinner>().precogTriggered = true;
    play.precog().Init();
    play.precog().Start();
    play.precog().DoPrecog();
    ASSERT_TRUE(play.Until("Main:animate"));
    EXPECT_TRUE(play.precog().done);
    EXPECT_EQ(play.precog().xOffset, 0);
    EXPECT_EQ(play.precog().yOffset, 0);
}

TEST(NerowickTest, TheLandingRunsThreeQuartersOfASymbolPast) {
    Nerowick play;
    const MotionTable& states = play.game().SpinnerConfig->states;
    EXPECT_EQ(states.at("BounceDown").back().p4, 0.75);
    EXPECT_NEAR(play.game().SpinnerConfig->GetBounceUpDownTime(), 0.11 + 0.238, 1e-9);
}

TEST(NerowickTest, RollupTiersFollowTheWinInWholeUnits) {
    Nerowick play;
    Rollup& rollup = *play.game().Rollup;
    const List<double> thresholds{0, 10, 50, 200};
    for (const auto& [units, tier] : {std::pair{5.0, 1}, {25.0, 2}, {50.0, 2}, {51.0, 3}, {1000.0, 4}})
        EXPECT_EQ(rollup.CalculateIndex(units, thresholds).index, tier) << units;

    // At bet multiplier 2 the thresholds are a fifth higher: 55 units stay in tier 2.
    play.game().Stage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    RollupPlayer& player = *play.game().RollupPlayer;
    player.Start(5500, 100000, std::nullopt);
    EXPECT_EQ(player.rollupName, "Rollup2");
    EXPECT_EQ(player.rollupTermName, "RollupTerm");
    EXPECT_NEAR(player.targetTime - player.startTime, 2, 1e-9);

    // The stage's TERM_OFFSET ends the roll-up that much before its sound.
    Nerowick early("[layout.ROLLUP.STANDARD.Main]\nTERM_OFFSET = \"0.5\"\n");
    early.game().Stage->GetBetMultiplier = [](GameStage&) { return 2.0; };
    RollupPlayer& cut = *early.game().RollupPlayer;
    cut.Start(5500, 100000, std::nullopt);
    EXPECT_NEAR(cut.targetTime - cut.startTime, 1.5, 1e-9);
}

TEST(NerowickTest, CelebrationsComeByTheWinAgainstTheBet) {
    Nerowick play;
    RollupPlayer& player = *play.game().RollupPlayer;
    WinCycle& winCycle = *play.game().MainStates.winCycle;
    player.Start(10 * 5000, 5000, std::nullopt);
    EXPECT_TRUE(player.celebration);
    EXPECT_EQ(winCycle.CelebrationMovie, "CelebrationMedium");
    player.Slam();
    player.Start(50 * 5000, 5000, std::nullopt);
    EXPECT_EQ(winCycle.CelebrationMovie, "Celebration");
    player.Slam();
    player.Start(9 * 5000, 5000, std::nullopt);
    EXPECT_FALSE(player.celebration);
}

// A roll-up that runs out with its ending baked in plays no closing sound, a slammed one does; the pop-up holds by which.
TEST(NerowickTest, TheEndOfARollupClosesItsSoundAndHoldsThePopup) {
    Nerowick play;
    RollupPlayer& player = *play.game().RollupPlayer;
    player.Start(10000, 5000, std::nullopt);
    ASSERT_TRUE(player.drawRollupPopUp);
    while (!player.Update().value_or(true)) play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"RollupTerm\""}), IsEmpty());
    EXPECT_FALSE(player.slammed);
    play.Steps(50);
    EXPECT_TRUE(player.IsRollingUp());
    play.Steps(70);
    EXPECT_FALSE(player.IsRollingUp());

    player.Start(10000, 5000, std::nullopt);
    player.Slam();
    EXPECT_THAT(play.Lines({"PlaySound \"RollupTerm\""}), SizeIs(1));
    play.Steps(50);
    EXPECT_TRUE(player.IsRollingUp());
    play.Steps(20);
    EXPECT_FALSE(player.IsRollingUp());
}

// Under "QEP" a slammed main-stage "Rollup1" is neither stopped nor closed unless the stage's section has SLAM_ROLLUP_1; a
// higher tier is closed as ever.
TEST(NerowickTest, AQEPFirstTierCutShortKeepsItsSoundWithoutSLAM_ROLLUP_1) {
    struct Case {
        std::string extra;
        Money win;
        bool closed;
    };
    for (const Case& c :
         {Case{"", 500, false}, Case{"[layout.ROLLUP.QEP.Main]\nSLAM_ROLLUP_1 = \"TRUE\"\n", 500, true}, Case{"", 25000, true}}) {
        Nerowick play(c.extra, "PROTOTYPE/VRX", "nerowickgames-qep");
        RollupPlayer& player = *play.game().RollupPlayer;
        player.Start(c.win, 5000, std::nullopt);
        const std::string tier = player.rollupName;
        player.Slam();
        EXPECT_THAT(play.Lines({"PlaySound \"RollupTerm\""}), SizeIs(c.closed ? 1 : 0)) << tier << " " << c.extra;
        EXPECT_THAT(play.Lines({Cat("StopSound \"", tier, "\"")}), SizeIs(c.closed ? 1 : 0)) << tier << " " << c.extra;
        EXPECT_EQ(player.index, 0);
    }
}

TEST(NerowickTest, TheTotalWinShowsWhenTheRollupEnds) {
    Nerowick play;
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.Steps(2);
    ASSERT_GT(play.game().RollupPlayer->index, 0);
    EXPECT_EQ(play.game().MainUtility->messages.right.text, "");
    for (int frame = 0; frame < 600 && play.game().RollupPlayer->index > 0; ++frame) play.session.Step();
    EXPECT_EQ(play.game().MainUtility->messages.right.text, "GAME PAYS 75.00");
}

// The pack's way into the win cycle is a body of its own: the framework's meter step, emptied here, is not what credits the
// win, and no total-win message is shown as the roll-up starts.
TEST(NerowickTest, ItsOwnWayIntoTheWinCycleCreditsTheWinWithoutTheFrameworksSteps) {
    Nerowick play;
    GoToWinCycle& goToWinCycle = *play.game().MainUtility->GoToWinCycle;
    goToWinCycle.AddToMeters = [](GoToWinCycle&, const Money&) {};
    goToWinCycle.ShowTotalWin = [](GoToWinCycle& self, const Money& win) { self.game.SystemText->Update->ShowTotalWin(win); };
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.Steps(2);
    ASSERT_GT(play.game().RollupPlayer->index, 0);
    EXPECT_EQ(play.game().MainUtility->winMeter, Money(7500));
    EXPECT_EQ(play.game().MainStates.winCycle->totalWin, Money(7500));
    EXPECT_EQ(play.game().MainUtility->messages.right.text, "");
}

// On the way back from the bonus the win meter takes the bonus total only when the scene's text is "TRUE" as written; a
// lower-case "true" still holds the credits, as a flag, but adds the act's win to the win meter.
TEST(NerowickTest, TheWayBackFromTheBonusReadsThePostRollupTextAsWritten) {
    for (const auto& [text, meter] : {std::pair{"TRUE", Money(12345)}, std::pair{"true", Money(100 + 7500)}}) {
        Nerowick play(Cat("[layout.PRESENTATION]\nPOST_ROLL_UP = \"", text, "\"\n"));
        Game& game = play.game();
        play.Start("small-win");
        ASSERT_TRUE(play.Until("Main:spin"));
        game.MainUtility->returnFromBonus = true;
        game.BonusUtility->totalBonusWin = Money(12345);
        game.MainUtility->winMeter = Money(100);
        ASSERT_TRUE(play.Until("Main:winCycle"));
        play.Steps(2);
        EXPECT_EQ(game.MainUtility->winMeter, meter) << text;
    }
}

// The main stage's animation leaves the total win to the roll-up's end; the bonus stage's award parsing, copied before the
// pack changed the main one, still shows it as the animation starts.
TEST(NerowickTest, OnlyTheMainStagesAnimationLeavesTheTotalWinToTheRollup) {
    Nerowick play;
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    Game& game = play.game();
    ParseAwards::Awards none;
    game.BonusUtility->messages.right.text = "";
    game.MainUtility->parseAwards->HandleAnimate(none);
    EXPECT_EQ(game.BonusUtility->messages.right.text, "");
    game.BonusUtility->parseAwards->HandleAnimate(none);
    EXPECT_THAT(game.BonusUtility->messages.right.text, testing::StartsWith("BONUS WIN PAYS "));
}

// A click in the first moment of the intro does nothing; the first one after it swaps into the bonus.
TEST(NerowickTest, AClickEndsTheBonusIntroAfterItsDelay) {
    Nerowick play;
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:Transition0", 40000));
    const auto click = [&play] {
        play.session.host.PressButton(MOUSE_LEFT);
        play.session.Step();
        play.session.host.ReleaseButton(MOUSE_LEFT);
    };
    click();
    play.Steps(2);
    EXPECT_EQ(play.game().StageName(), "Main");
    play.Steps(30);
    click();
    play.Steps(2);
    EXPECT_EQ(play.game().StageName(), "Bonus");
}

// On the phone the win cycle of an act that leads into the bonus leaves by itself once it has rolled up, and with post roll-up
// the credits meter stands still from that act on.
TEST(NerowickTest, ABonusTriggerLeavesTheWinCycleByItselfAndHoldsTheCredits) {
    Nerowick play({}, "TABLET/VRX", "nerowickgames-postroll");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:winCycle", 40000));
    PlatformUI& ui = *play.game().Platform->UI;
    EXPECT_TRUE(ui.Ext<NerowickUI>().IsPostRollupActive());
    const Money credits = ui.Ext<MobileUI>().Credits;
    // While the trigger's win rolls up the meter stands still rather than count up to credits it does not add.
    play.Steps(2);
    ASSERT_GT(play.game().RollupPlayer->index, 0);
    EXPECT_EQ(ui.Ext<MobileUI>().Credits, credits);
    // Its win cycle leaves once the roll-up has ended, whether or not every award has been shown.
    WinCycle& winCycle = *play.game().MainStates.winCycle;
    RollupPlayer& player = *play.game().RollupPlayer;
    EXPECT_FALSE(winCycle.ShouldTransitionStates(winCycle.Name, false));
    player.Slam();
    player.drawRollupPopUp = false;
    play.game().MainUtility->allAwardsShown = false;
    EXPECT_TRUE(winCycle.ShouldTransitionStates(winCycle.Name, false));
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    EXPECT_EQ(ui.Ext<MobileUI>().Credits, credits);
}

// Back from the bonus, the main act holds the experience reached in it, and the meta-game stays locked while the bonus win
// is presented.
TEST(NerowickTest, TheBonusWinIsPresentedWithTheBonusExperienceAndTheMetaGameLocked) {
    Nerowick play({}, "TABLET/VRX", "nerowickgames-postroll");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 80000));
    play.Steps(2);
    MetaGame& meta = *play.game().MetaGame;
    EXPECT_TRUE(meta.IsLocked());
    const Act& act = play.game().GameResults.at("Main").acts[play.game().MainUtility->CurrentAct];
    EXPECT_EQ(act.gameXP, meta.XP_PACKET.game.currentXP);
    EXPECT_EQ(act.playerXP, meta.XP_PACKET.player.currentXP);
    // A level-up on the way out keeps the lock; the win cycle's end after it lifts it.
    bool levelUp = false;
    const auto presenting = [&play] {
        const std::string state = play.session.StateName();
        return state == "Main:returnFromBonusWinCycle" || state == "Main:levelUp";
    };
    for (int frame = 0; frame < 6000 && presenting(); ++frame) {
        if (play.session.StateName() == "Main:levelUp") {
            levelUp = true;
            EXPECT_TRUE(meta.IsLocked());
        }
        if (frame % 60 == 0) play.Press();
        play.session.Step();
    }
    ASSERT_FALSE(presenting());
    // The state's end runs on the frame after its name changed.
    play.Steps(1);
    EXPECT_TRUE(levelUp);
    EXPECT_FALSE(meta.IsLocked());
}

}  // namespace
}  // namespace rw::test
