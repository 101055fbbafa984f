#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Reel.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM009/QIM009.h"
#include "families/QIM074/QIM074.h"
#include "games/QIM022/QIM022.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

struct HeldRelease {
    bool released = false;
};

bool ReleasedThisFrame(InputObject& self, int button) {
    return button == MOUSE_LEFT && self.game.Ext<HeldRelease>().released;
}

// Six pick regions 90 wide in a row from x = 100; the bounce movies last ten frames.
struct QIM022 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        for (int region = 1; region <= PickRegions; ++region) {
            const std::string tag = Cat("PICK_REGION_", region);
            testHost.SetScene(
                {{tag + "/X", std::to_string(100 * region)}, {tag + "/Y", "100"}, {tag + "/WIDTH", "90"}, {tag + "/HEIGHT", "90"}});
        }
        testHost.SetScene({{"REELS_TOP_LEFT/X", "160"},
                           {"REELS_TOP_LEFT/Y", "85"},
                           {"REELS_TOP_LEFT/BONUS_X", "200"},
                           {"REELS_TOP_LEFT/BONUS_Y", "125"}});
        Game& booted = Boot({{"families/QIM074"}, {"games/QIM022"}});
        for (const std::string_view layer : {"TransitionFromBonus", "TransitionIntoBonus", "Crown"})
            booted.LYT.Set(Cat("LAYERS.", layer), 100);
        // Two tiers, the second beyond any win here: no roll-up celebrates.
        for (const std::string_view stage : {"Main", "Bonus"}) {
            booted.LYT.Set(Cat("ROLLUP.", stage, ".NUM_ROLLUP"), 2);
            booted.LYT.Set(Cat("ROLLUP.", stage, ".ROLLUP_1"), 1000);
        }
        booted.LYT.Set("PRESENTATION.ROLLUP_POPUP", false);
        booted.Input->GetMouseButtonReleased = ReleasedThisFrame;
        return booted;
    }

    // Plays the pick of this act from the bonus stage's new bet until the return, touching the region while it waits; gives
    // the texts of PickRollup, frame by frame.
    std::vector<std::vector<std::string>> PlayPick(host::Act act, int region, Money mainWin, Money bonusWin) {
        testHost.slot.movies = {Cat("PickBounce", region), "PickTrans", "PickInit", "CongratsIntro", "CongratsOutro"};
        testHost.slot.movieFrames = 10;
        testHost.slot.sounds = {"PickLoop", "PickInit"};
        testHost.bonus.sounds = {"Underscore"};
        game.Stage = game.BonusStage;
        game.GameResults["Main"].acts = {{}};
        game.GameResults["Bonus"].acts = {std::move(act)};
        game.MainUtility->winMeter = mainWin;
        game.BonusUtility->winMeter = game.BonusUtility->credits = bonusWin;
        game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
        game.CurrentBonusState = game.TransitionStates.Find(game.BonusUtility->newBet->StartSpin());
        const Ref<State> back = game.Make<State>("returnFromBonus");
        back->exec = [](State& self) { return Ref<State>(self); };
        game.MainStates.Add(back);
        std::vector<std::vector<std::string>> rollup;
        for (int frame = 0; frame < 600 && game.CurrentBonusState->Name != "returnFromBonus"; ++frame) {
            game.Ext<HeldRelease>().released = game.CurrentBonusState->Name == "PickLoop";
            testHost.mouse = {100.0 * region + 45, 145};
            const bool rolling = game.CurrentBonusState->Name == "PickRollup";
            const size_t from = testHost.log.lines.size();
            testHost.now += 0.1;
            host::Frame(game);
            if (!rolling) continue;
            std::vector<std::string>& texts = rollup.emplace_back();
            for (size_t line = from; line < testHost.log.lines.size(); ++line)
                if (testHost.log.lines[line].starts_with("Slot.DrawString Pick")) texts.push_back(testHost.log.lines[line]);
        }
        return rollup;
    }
};

struct QIM022Test : testing::Test, QIM022 {};

// The host picks option 3 (X5) with 20.00 carried in from the main stage and 10.00 won in the free games: the roll-up
// pays 40.00 more inside the pick. The first frame shows the free games' win and five times it; from the second, once the
// roll-up has computed its amount, the texts are the meter's: the free games' win as the meter over the multiplier, the
// carried win divided with it. The meter takes the extra as the roll-up starts, after that frame's texts.
TEST_F(QIM022Test, ThePickPaysTheMultipliedWinInsideItsChain) {
    const auto rollup = PlayPick({.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {2}}, 4, Money(2000), Money(3000));
    ASSERT_EQ(game.CurrentBonusState->Name, "returnFromBonus");
    EXPECT_EQ(game.BonusUtility->winMeter, Money(7000));
    EXPECT_EQ(game.BonusUtility->credits, Money(7000));
    EXPECT_EQ(MultiplierOf(game), -1) << "the main stage multiplies nothing";
    ASSERT_GT(rollup.size(), 3u);
    EXPECT_THAT(rollup[0], testing::IsSupersetOf({testing::HasSubstr("PickFSWin \"10.00\""), testing::HasSubstr("PickTotalWin \"50.00\""),
                                                  testing::HasSubstr("PickMultiplier \"X5\"")}));
    EXPECT_THAT(rollup[1], testing::IsSupersetOf({testing::HasSubstr("PickFSWin \"6.00\""), testing::HasSubstr("PickTotalWin \"30.00\"")}));
    EXPECT_THAT(rollup.back(),
                testing::IsSupersetOf({testing::HasSubstr("PickFSWin \"14.00\""), testing::HasSubstr("PickTotalWin \"70.00\"")}));
    const auto& lines = testHost.log.lines;
    EXPECT_THAT(lines, testing::Contains("Bonus.StopSound Underscore")) << "the roll-up stops the music";
    const auto stop = std::ranges::find(lines, "Bonus.StopSound Underscore");
    const auto rollupStart =
        std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Slot.DrawString PickFSWin"); });
    EXPECT_GT(stop, rollupStart) << "the music plays on through the pick until the roll-up";
    EXPECT_THAT(lines, testing::Contains(testing::StartsWith("Slot.DrawString PickDim1 \"X2\"")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::StartsWith("Slot.DrawString PickDim4 \"X"))));
    // A later pick starts again from the free games' win.
    const auto again = PlayPick({.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {0}}, 1, Money(0), Money(1000));
    ASSERT_GT(again.size(), 1u);
    EXPECT_THAT(again[0], testing::IsSupersetOf({testing::HasSubstr("PickFSWin \"10.00\""), testing::HasSubstr("PickTotalWin \"20.00\"")}));
    EXPECT_THAT(again[1], testing::Contains(testing::HasSubstr("PickTotalWin \"10.00\"")));
}

TEST_F(QIM022Test, AWonOneRollsUpNothing) {
    PlayPick({.optionsList = {1, 3, 5, 10, 4, 2}, .pickedList = {0}}, 2, Money(0), Money(1000));
    ASSERT_EQ(game.CurrentBonusState->Name, "returnFromBonus");
    EXPECT_EQ(game.BonusUtility->winMeter, Money(1000));
}

// The family's gate and the wait for the host's answer enter the pick through the family too: the music plays on there.
TEST_F(QIM022Test, EveryWayIntoThePickKeepsTheMusic) {
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {{.optionsList = {2, 3, 5, 10, 4, 1}, .pickedList = {2}}};
    EXPECT_EQ(EnterPick(game), "IntoPick");
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("StopSound Underscore"))));
}

// The intro starts the free spins' music if the stage plays none; the math screen stops it 2 s in with the music's term,
// the plain completion at once with its own sound.
TEST_F(QIM022Test, TheTransitionsStartAndEndTheFreeSpinsMusic) {
    testHost.slot.movies = {"TransitionIntro", "BonusToMathscreen", "BonusComplete"};
    testHost.slot.movieFrames = 100;
    testHost.slot.sounds = {"MusicTerm", "BonusComplete"};
    testHost.bonus.sounds = {"Underscore"};
    game.GameResults["Main"].acts = {{}};
    game.GameResults["Bonus"].acts = {{.stops = {1, 1, 1, 1, 1}}};
    struct Case {
        std::string_view transition, term;
        double stopsFrom, stopsTill;
    };
    for (const Case& c : {Case{"Mathscreen", "MusicTerm", 2.0, 2.2}, Case{"BonusComplete", "BonusComplete", 0, 0.2}}) {
        game.Stage = game.BonusStage;
        game.BonusUtility->UnderscoreVoice = game.BonusStage->PlaySound("Underscore", "loop");
        game.CurrentBonusState = game.TransitionStates.Find(c.transition);
        const double start = testHost.now;
        std::optional<double> stopped;
        for (int frame = 0; frame < 40 && !stopped; ++frame) {
            const size_t from = testHost.log.lines.size();
            testHost.now += 0.1;
            host::Frame(game);
            for (size_t line = from; line < testHost.log.lines.size(); ++line)
                if (testHost.log.lines[line] == "Bonus.StopSound Underscore") stopped = testHost.now - start;
        }
        ASSERT_TRUE(stopped) << c.transition;
        EXPECT_GE(*stopped, c.stopsFrom) << c.transition;
        EXPECT_LE(*stopped, c.stopsTill + 1e-9) << c.transition;
        EXPECT_FALSE(game.BonusUtility->UnderscoreVoice) << c.transition;
        EXPECT_THAT(testHost.log.lines, testing::Contains(Cat("Slot.PlaySound ", c.term))) << c.transition;
    }
    game.Stage = game.MainStage;
    game.BonusStage->StopSound("Underscore");
    testHost.log.lines.clear();
    game.CurrentMainState = game.TransitionStates.Find("TransitionIntro");
    testHost.now += 0.1;
    host::Frame(game);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.PlaySound Underscore loop"));
    EXPECT_TRUE(game.BonusUtility->UnderscoreVoice);
    // The intro's own sound waits 4 s.
    testHost.slot.sounds.insert("TransitionIntro");
    const double introStart = testHost.now - 0.1;
    std::optional<double> sounded;
    for (int frame = 0; frame < 60 && !sounded; ++frame) {
        testHost.now += 0.1;
        host::Frame(game);
        if (std::ranges::count(testHost.log.lines, "Slot.PlaySound TransitionIntro")) sounded = testHost.now - introStart;
    }
    ASSERT_TRUE(sounded);
    EXPECT_GT(*sounded, 4.0);
    EXPECT_LE(*sounded, 4.2 + 1e-9);
}

TEST_F(QIM022Test, TheBonusReelsStandAtTheirOwnOriginOnPhones) {
    LayerGame phone;
    phone.testHost.platform = "SMARTPHONE";
    phone.testHost.subDirectory = "Mobile";
    phone.testHost.SetScene(
        {{"REELS_TOP_LEFT/X", "160"}, {"REELS_TOP_LEFT/Y", "85"}, {"REELS_TOP_LEFT/BONUS_X", "200"}, {"REELS_TOP_LEFT/BONUS_Y", "125"}});
    Game& game = phone.Boot({{"families/QIM074"}, {"games/QIM022"}});
    Settings& settings = *game.Settings2;
    const StageReels& grids = settings.Ext<StageReels>();
    EXPECT_EQ(std::pair(grids.bonusReel[2][2].x - grids.mainReel[2][2].x, grids.bonusReel[2][2].y - grids.mainReel[2][2].y),
              std::pair(40.0, 40.0));
    // The fixed panel is gone but for the credits summary.
    EXPECT_FALSE(settings.creditMeter || settings.messageArea || settings.banner);
    ASSERT_TRUE(settings.creditsSummary);
    EXPECT_EQ(std::tuple(settings.creditsSummary->x, settings.creditsSummary->y, settings.creditsSummary->z), std::tuple(640.0, 430.0, 6));
    game.Stage = game.BonusStage;
    game.Platform->UI->Update();
    EXPECT_EQ(settings.reel[1][1].x, 200);
    EXPECT_EQ(settings.reelStripStart.y, 125);
    game.Stage = game.MainStage;
    game.Platform->UI->Update();
    EXPECT_EQ(settings.reel[1][1].x, 160);
}

// The host counts the free spins itself: off the prototype too, a free spin starts without asking for the count.
TEST_F(QIM022Test, AFreeSpinAsksTheHostForNoCount) {
    LayerGame phone;
    phone.testHost.platform = "SMARTPHONE";
    phone.testHost.subDirectory = "Mobile";
    Game& game = phone.Boot({{"families/QIM074"}, {"games/QIM022"}});
    game.Stage = game.BonusStage;
    game.GameResults["Bonus"].acts = {{.stops = {1, 1, 1, 1, 1}}};
    EXPECT_EQ((*game.BonusUtility->newBet)(), "spin");
    EXPECT_THAT(phone.testHost.log.Starting("IncrementSpin"), testing::IsEmpty());
}

// A win below the first speed limit of the quick roll-up keeps the end time of the roll-up before it; the music ducks to the
// main stage's volume, and the sound plays once in the main stage and loops in the bonus.
TEST_F(QIM022Test, AQuickRollupBelowEverySpeedLimitKeepsThePreviousEndTime) {
    testHost.SetScene({{"ROLLUP/TYPE", "QEP"}});
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 1);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 100000);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 100);
    testHost.main.sounds.insert("Rollup1");
    testHost.main.soundDurations["Rollup1"] = 2.5;
    RollupPlayer& player = *game.RollupPlayer;
    player.targetTime = 1;
    testHost.now = 10;
    player.Start(Money(500), Money(100), std::nullopt);
    EXPECT_DOUBLE_EQ(player.targetTime, 1);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Main.PlaySound Rollup1")) << "once, in the main stage";
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 1);
    player.Start(Money(500), Money(100), std::nullopt);
    EXPECT_NEAR(player.targetTime, 10 + 500 / (100 * game.Stage->GetBetMultiplier()), 1e-9) << "a limit reached times it by its speed";
    // The music ducks to the stage's own volume.
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BASE_ROLLUP", 0.25);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_BONUS_ROLLUP", 0.75);
    testHost.main.sounds.insert("Underscore");
    game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    player.Start(Money(500), Money(100), std::nullopt);
    EXPECT_DOUBLE_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0.25);
    game.LYT.Set("PRESENTATION.ROLLUP_POPUP", true);
    player.drawRollupPopUp = false;
    player.Start(Money(0), Money(0), std::nullopt);
    EXPECT_TRUE(player.drawRollupPopUp) << "a win of 0 against a bet of 0 still shows the pop-up";
    game.Stage = game.BonusStage;
    testHost.bonus.sounds.insert("Rollup1");
    player.Start(Money(500), Money(100), std::nullopt);
    EXPECT_THAT(testHost.log.lines, testing::Contains("Bonus.PlaySound Rollup1 loop"));
}

// A celebration is told once, after the music is muted and before its sound starts.
TEST_F(QIM022Test, ACelebrationIsToldBeforeItsSoundStarts) {
    testHost.main.sounds.insert({"Rollup2", "Underscore", "Told"});
    game.LYT.Set("ROLLUP.CELEBRATION.CAP", 10000);
    game.LYT.Set("ROLLUP.CELEBRATION.SPEED", 100);
    game.MainUtility->UnderscoreVoice = game.MainStage->PlaySound("Underscore", "loop");
    game.Event->Register("CelebrationStart", [](Game& told, const EventArgs&) { told.Stage->PlaySound("Told"); });
    testHost.log.lines.clear();
    game.RollupPlayer->Start(Money(100000), Money(100), std::nullopt);
    ASSERT_TRUE(game.RollupPlayer->celebration);
    EXPECT_EQ(game.UnderscoreMusic->CurrentVolume["Main"], 0);
    const auto& lines = testHost.log.lines;
    EXPECT_EQ(std::ranges::count(lines, "Main.PlaySound Told"), 1);
    const auto told = std::ranges::find(lines, "Main.PlaySound Told");
    const auto sound = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("Main.PlaySound Rollup2"); });
    ASSERT_NE(sound, lines.end());
    EXPECT_LT(told, sound);
}

// In a tournament the tier is the win against the tournament's bet, and the quick roll-up is still timed by its speeds, not
// by its sound.
TEST(QIM022Tournament, TheRollupTierIsTheWinAgainstTheTournamentsBet) {
    LayerGame phone;
    phone.testHost.platform = "SMARTPHONE";
    phone.testHost.subDirectory = "Mobile";
    phone.testHost.tournament = true;
    phone.testHost.bet = 1;
    phone.testHost.SetScene({{"ROLLUP/TYPE", "QEP"}});
    Game& game = phone.Boot({{"families/QIM074"}, {"games/QIM022"}});
    ASSERT_TRUE(TournamentEnabled(game));
    game.LYT.Set("ROLLUP.Main.NUM_ROLLUP", 2);
    game.LYT.Set("ROLLUP.Main.ROLLUP_1", 1000);
    game.LYT.Set("ROLLUP.SPEED.NUM_SPEED", 1);
    game.LYT.Set("ROLLUP.SPEED.LIMIT_1", 0);
    game.LYT.Set("ROLLUP.SPEED.SPEED_1", 1000);
    phone.testHost.main.sounds = {"Rollup1", "Rollup2"};
    phone.testHost.main.soundDurations["Rollup2"] = 7;
    RollupPlayer& player = *game.RollupPlayer;
    phone.testHost.now = 10;
    player.Start(Money(5000), Money(100), std::nullopt);
    EXPECT_EQ(player.index, 2) << "5000 against a tournament bet of 1 reaches the threshold of 1000";
    EXPECT_NEAR(player.targetTime - 10, 5000 / (1000 * game.Stage->GetBetMultiplier()), 1e-9);
}

// In the free spins a winning bonus symbol animates on the animation layer and another on the static layer; the main
// stage and the other symbols animate nothing.
TEST_F(QIM022Test, TheContinuousAnimationPlaysOnlyTheFreeSpinsBonusSymbols) {
    testHost.main.movies = testHost.bonus.movies = {"B1", "F6"};
    game.LYT.Set("LAYERS.SymbolAnimation", 40);
    game.LYT.Set("LAYERS.SymbolStatic", 10);
    WinCycle& cycle = *game.MainStates.winCycle;
    cycle.DrawSymbolMovieAtPosition.Wrap(
        [](Previous<&WinCycle::DrawSymbolMovieAtPosition>, WinCycle& self, int reel, int segment, std::string_view movie,
           std::optional<int> layer) { self.game.Print("{} {} {} {}", movie, reel, segment, layer.value_or(-1)); });
    for (const Ref<GameStage>& stage : {game.MainStage, game.BonusStage}) {
        game.Stage = stage;
        StageUtility& utility = game.Utility();
        utility.VisibleSymbols.clear();
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back({reel <= 2 ? 1 : 6, reel == 1 ? 1 : 6, 6});
        utility.BuildSymbolAttr();
        utility.ClearAnimateMatrix();
        for (int reel = 1; reel <= 3; ++reel) utility.AnimateMatrix.Grow(reel).Grow(1) = true;
        utility.SymbolAttr()[1][1].winningSymbol = true;
        // A winning bonus symbol outside the matrix draws nothing, in the reduced presentation too.
        game.LITE = true;
        utility.SymbolAttr()[1][2].win = true;
        testHost.printed.clear();
        cycle.DoContinuousAnimation(nullptr);
        if (stage == game.MainStage)
            EXPECT_TRUE(testHost.printed.empty());
        else
            EXPECT_EQ(testHost.printed, (std::vector<std::string>{"B1 1 1 40", "B1 2 1 10"}));
    }
}

// Scatters on reels 1 to 3: each reel from the second on sets off the reel after it, and the anticipation sounds once.
TEST(QIM022Anticipation, TwoTriggersInASpinSoundOnce) {
    Play play(PackConfig("game-QIM022"));
    play.Start("pick-x5");
    ASSERT_TRUE(play.Until("Main:spin"));
    while (play.session.StateName() == "Main:spin") play.session.Step();
    EXPECT_GE(play.Lines({"event AnticipationTriggered"}).size(), 2u);
    EXPECT_EQ(play.Lines({"PlaySound \"Anticipation\""}).size(), 1u);
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Mid-spin: the anticipated reel lands with no trigger of its own; the reels after it may stop as they are, and the
// trigger before it, their advances and the reels' fade stay as they were.
TEST(QIM022Anticipation, TheAnticipatedReelsLandingOnlyLetsTheLaterReelsStop) {
    Play play(PackConfig("game-QIM022"));
    play.Start("pick-x5");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    List<Ref<SpinRecord>>& reels = game.SpinnerState;
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    anticipation.antiTrigger = {false, false, true, false, false};
    reels[3]->OnSpinDone();
    ASSERT_EQ(reels[4]->speed, anticipation.speed);
    ASSERT_TRUE(reels[5]->dontStop);
    const int advances = reels[5]->advances;
    game.Reel->FadeStart = game.Now();
    reels[4]->OnSpinDone();
    EXPECT_EQ(play.Lines({"event AnticipationCancelled"}).size(), 1u);
    EXPECT_FALSE(reels[5]->dontStop);
    EXPECT_EQ(reels[5]->advances, advances);
    EXPECT_TRUE(anticipation.antiTrigger[3]);
    EXPECT_TRUE(game.Reel->FadeStart) << "the fade does not start over";
}

// Mid-spin: a slammed reel that lands on a trigger sets nothing off, a trigger on the last reel sounds but slows none, and
// the slam stops every reel, a disabled one too.
TEST(QIM022Anticipation, ASlammedReelSetsNothingOffAndTheLastReelSlowsNone) {
    Play play(PackConfig("game-QIM022"));
    play.Start("pick-x5");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    Game& game = play.game();
    List<Ref<SpinRecord>>& reels = game.SpinnerState;
    ASSERT_EQ(reels.size(), 5);
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    anticipation.antiTrigger = {false, false, true, false, true};
    const auto triggered = [&] { return play.Lines({"event AnticipationTriggered"}).size(); };
    const size_t before = triggered();
    reels[3]->slammed = true;
    reels[3]->OnSpinDone();
    EXPECT_EQ(triggered(), before);
    EXPECT_NE(reels[4]->speed, anticipation.speed);
    reels[5]->OnSpinDone();
    EXPECT_EQ(triggered(), before + 1);
    EXPECT_EQ(play.Lines({"PlaySound \"Anticipation\""}).size(), 1u);
    reels[2]->isDisabled = true;
    (*game.StandardSpinner->Slam)();
    for (int reel = 1; reel <= 5; ++reel) EXPECT_TRUE(reels[reel]->slammed) << reel;
}

}  // namespace
}  // namespace rw::test
