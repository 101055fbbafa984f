#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Bell.h"
#include "common/MainUtility/MainPrepStage.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "families/QIM155/QIM155.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Four areas of 100 by 200, 200 apart, from x = 100; their numbers 50 below their tops.
struct QIM155 : LayerGame {
    Game& game = BootGame();

    Game& BootGame() {
        for (int area = 1; area <= 4; ++area) {
            const std::string tag = Cat("TOUCH_AREA_", area);
            testHost.SetScene({{Cat(tag, "/LEFT"), Cat(100 + 200 * (area - 1))},
                               {Cat(tag, "/TOP"), "300"},
                               {Cat(tag, "/WIDTH"), "100"},
                               {Cat(tag, "/HEIGHT"), "200"},
                               {Cat(tag, "/ALPHA"), "0.5"},
                               {Cat(tag, ".SPIN_NUMBER/X"), Cat(150 + 200 * (area - 1))},
                               {Cat(tag, ".SPIN_NUMBER/Y"), "350"}});
        }
        testHost.SetScene({{"SYMBOL/IMAGEWIDTH", "256"}, {"SYMBOL/IMAGEHEIGHT", "256"}, {"LAYERS/ReelTexture", "-20"}});
        testHost.slot.movies = {"PickIntro", "PickLoop", "HP1Outro", "HP2Outro", "HP3Outro", "HP4Outro"};
        testHost.slot.sounds = {"HP3Outro"};
        testHost.slot.fonts = {"TotalGamesAwarded"};
        testHost.slot.sprites = {"common_Dim"};
        return Boot({{"families/QIM155"}});
    }
    // Every cell shows `filler`, and the bonus symbol (1) stands in the first `scatters` cells of the middle row.
    void FillWindow(StageUtility& utility, int filler, int scatters = 0) {
        for (int reel = 1; reel <= 5; ++reel) {
            for (int segment = 1; segment <= 3; ++segment)
                utility.VisibleSymbols.Grow(reel).Grow(segment) = segment == 2 && reel <= scatters ? 1 : filler;
            utility.VisibleSymbols.Above.Grow(reel).Grow(1) = filler;
            utility.VisibleSymbols.Below.Grow(reel).Grow(1) = filler;
        }
    }
    // The reels at rest on stops 0, with a window of 6s, as a spin starts from them.
    void ReadySpinner() {
        game.LYT.Set("SPINNER.SPEED", 1.0);
        game.LYT.Set("SPINNER.DURATION", 2.0);
        for (const char* layer : {"SymbolStatic", "OversizedStatic", "OverLayDepth", "SymbolAnimation", "ReelTexture"})
            game.LYT.Set(Cat("LAYERS.", layer), 10);
        FillWindow(*game.MainUtility, 6);
        game.GameResults["Main"].acts = {host::Act()};
        game.GameResults["Main"].acts[1].stops = {0, 0, 0, 0, 0};
        game.MainStage->GetReelPicture = [](GameStage&, int, int, int) { return 6; };
        game.Utility().ReelSpinner = game.StandardSpinner;
        (*game.StandardSpinner->Start)();
    }
    void InChoiceLoop(int scatters) {
        game.LYT.Set("LAYERS.TransitionIntoBonus", 100);
        FillWindow(*game.MainUtility, 6, scatters);
        StartIntro(10);
        for (int frame = 0; frame < 6 && Current() != "PickLoop"; ++frame) Frame();
        ASSERT_EQ(Current(), "PickLoop");
    }
    void Frame(std::optional<Point> press = std::nullopt) {
        if (press) testHost.buttonsPressed = {MOUSE_LEFT}, testHost.mouse = {press->x, press->y};
        testHost.now += 0.1;
        host::Frame(game);
    }
    std::string Current() { return game.CurrentMainState->Name; }
    std::vector<std::string> Requests() { return testHost.log.Starting("DoPickProcess"); }
};

struct QIM155Test : testing::Test, QIM155 {};

TEST_F(QIM155Test, TheAreasAndTheirNumbersComeFromTheLayoutAndTheCalculationKeepsTheAnimationScales) {
    Settings& settings = *game.Settings2;
    const MajorSettings& majors = settings.Ext<MajorSettings>();
    ASSERT_EQ(majors.TouchArea.size(), 4);
    EXPECT_EQ(majors.TouchArea[4].left, 700);
    EXPECT_EQ(majors.TouchArea[4].Width(), 100);
    EXPECT_EQ(majors.TouchArea[4].Height(), 200);
    EXPECT_EQ(majors.TouchArea[4].alpha, 0.5);
    EXPECT_EQ(majors.freeSpinsAwardedOffsets[2].x, 350);
    EXPECT_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_EQ(settings.verticalAnimationScale, 1);
    EXPECT_EQ(settings.reelTexture->z, -20);
    EXPECT_FALSE(settings.creditMeter);
    EXPECT_TRUE(game.MainUtility->bonusSelect);
    // The table, and no number where it has no column for the count.
    struct Case {
        int scatters;
        std::vector<std::optional<int>> shown;
    };
    for (const Case& c : {Case{3, {5, 7, 10, 15}},
                          {4, {10, 14, 20, 30}},
                          {5, {15, 21, 30, 45}},
                          {2, {std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
                          {6, {std::nullopt, {}, {}, {}}}})
        for (int area = 1; area <= 4; ++area) EXPECT_EQ(ShownSpins(settings, area, c.scatters), c.shown[area - 1]) << c.scatters;
}

// The touch is taken where the button goes down, strictly inside an area; the host is sent the choice and asked to evaluate
// the act again; the loop ends on the first frame after the host's answer, with the main results as the intro found them.
TEST_F(QIM155Test, TheThirdMajorIsSentReEvaluatedAndRevealedOnceTheHostHasAnswered) {
    InChoiceLoop(4);
    // The outro plays on past its swap.
    testHost.slot.movieFrames = 100;
    EXPECT_EQ(MajorUtilityOf(game).numScatters, 4);
    EXPECT_EQ(ChoiceOf(game), 0);
    Frame();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawString TotalGamesAwarded \"20\" 550 350"));
    game.GameResults["Main"].acts[1].nextStageSpins = 99;
    Frame(Point{500, 400});
    Frame(Point{600, 400});
    EXPECT_TRUE(Requests().empty()) << "an edge is outside";
    Frame(Point{550, 400});
    EXPECT_THAT(Requests(), testing::ElementsAre("DoPickProcess 3"));
    EXPECT_THAT(testHost.log.Starting("RedoChoiceEvaluation"), testing::ElementsAre("RedoChoiceEvaluation Main 1"));
    EXPECT_EQ(ChoiceOf(game), 3);
    Frame(Point{150, 400});
    Frame();
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_THAT(Requests(), testing::SizeIs(1));
    game.WAIT_FOR_SERVER_RESPONSE = false;
    Frame();
    EXPECT_EQ(Current(), "PickReveal");
    EXPECT_EQ(game.GameResults["Main"].acts[1].nextStageSpins, 10);
    Frame();
    Frame();
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawMovie HP3Outro"));
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("PlaySound HP3Outro")));
    // The free games come in beneath the outro 1.5 s into it, whatever the layout's swap time.
    testHost.now += 1.1;
    Frame();
    EXPECT_TRUE(testHost.log.Starting("SwapStages").empty()) << "1.4 s in";
    Frame();
    Frame();
    EXPECT_THAT(testHost.log.Starting("SwapStages"), testing::SizeIs(1)) << "1.6 s in";
}

// Other transitions keep the platform's acknowledge rule: a press in an area outside the choice loop sends nothing.
TEST_F(QIM155Test, OnlyTheChoiceLoopTakesAChoice) {
    FillWindow(*game.MainUtility, 6, 3);
    const Ref<TransitionState> other = game.Transition->New({}, (*game.Transition->Condition->Acknowledge)(), std::nullopt);
    game.CurrentMainState = other;
    Frame(Point{550, 400});
    Frame();
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ChoiceOf(game), 0);
}

// The choice screen waits on its movie as it plays, which the loop does not start again when it ends.
TEST_F(QIM155Test, TheChoiceScreensMovieIsNotStartedAgainByTheLoop) {
    InChoiceLoop(3);
    testHost.log.clear();
    for (int frame = 0; frame < 3 * testHost.slot.movieFrames; ++frame) Frame();
    EXPECT_EQ(Current(), "PickLoop");
    EXPECT_THAT(testHost.log.lines, testing::Contains(testing::HasSubstr("DrawMovie PickLoop")));
    EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains(testing::HasSubstr("RewindMovie PickLoop"))));
}

// The choice screen runs beneath the intro's end only, after seven seconds of it.
TEST_F(QIM155Test, TheLoopShowsUnderTheIntroAfterSevenSeconds) {
    game.LYT.Set("LAYERS.TransitionIntoBonus", 100);
    FillWindow(*game.MainUtility, 6, 3);
    StartIntro(10);
    // The intro movie's play time, as the test sets it.
    game.Slot->GetMovieTime = [](Surface& self, std::string_view name) {
        return name == "PickIntro" ? self.game.LYT.Number("TEST.INTRO_TIME") : 0.0;
    };
    game.LYT.Set("TEST.INTRO_TIME", 6.9);
    Frame();
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawMovie PickLoop").empty());
    EXPECT_TRUE(testHost.log.Starting("Slot.DrawString TotalGamesAwarded").empty());
    game.LYT.Set("TEST.INTRO_TIME", 7.1);
    Frame();
    EXPECT_THAT(testHost.log.Starting("Slot.DrawMovie PickLoop"), testing::SizeIs(1));
    EXPECT_THAT(testHost.log.lines, testing::Contains("Slot.DrawString TotalGamesAwarded \"10\" 550 350"));
}

TEST_F(QIM155Test, TheBonusOpensWithEveryOtherMajorShownAsTheChosenOneAndItsBanner) {
    for (const int major : {2, 3, 4}) testHost.attributes[major] = "Major";
    StageUtility& bonus = *game.BonusUtility;
    game.Stage = game.BonusStage;
    FillWindow(bonus, 2);
    bonus.VisibleSymbols[5][3] = 6;
    bonus.VisibleSymbols[4][1] = 3;
    ChoiceOf(game) = 3;
    bonus.OnStageStart();
    EXPECT_EQ(bonus.VisibleSymbols[1][1], 3);
    EXPECT_EQ(bonus.VisibleSymbols.Above[2][1], 3);
    EXPECT_EQ(bonus.VisibleSymbols.Below[5][1], 3);
    EXPECT_EQ(bonus.VisibleSymbols[5][3], 6) << "not a major";
    // A retrigger's entry into the free games starts their banners afresh, the chosen major's among them.
    for (const bool retriggered : {false, true}) {
        if (retriggered) bonus.PrepStage->SetBannerMessages(*game.BonusStage);
        for (const Banner& banner : game.BannerManager->Current())
            EXPECT_EQ(banner.enabled, banner.tag == "LogoBanner" || banner.tag == "FGBanner" || banner.tag == "StackedHP3")
                << banner.tag << retriggered;
    }

    // Without a choice, nothing is dressed.
    FillWindow(bonus, 2);
    ChoiceOf(game) = 0;
    game.BannerManager->EnableBanner("StackedHP3", false);
    bonus.OnStageStart();
    EXPECT_EQ(bonus.VisibleSymbols[1][1], 2);
    for (const Banner& banner : game.BannerManager->Current())
        if (banner.tag.starts_with("StackedHP")) {
            EXPECT_FALSE(banner.enabled) << banner.tag;
        }
}

// Threshold 2 over five reels that can each bring one: with bonus symbols on the first four reels, reels 2 to 4 arm; with
// them on the first two only, the later reels still arm while the last can bring the count to 3.
TEST_F(QIM155Test, AnyLaterReelThatCanAddASymbolKeepsTheAnticipationArmed) {
    struct Case {
        std::vector<int> bonusReels;
        std::vector<bool> armed, smart;
    };
    for (const Case& c : {Case{{1, 2, 3, 4}, {false, true, true, true, false}, {true, true, true, true, false}},
                          {{1, 2}, {false, true, true, true, false}, {true, true, false, false, false}},
                          {{1}, {false, false, false, false, false}, {true, false, false, false, false}},
                          // From reel 4 on the count can reach the threshold but not pass it: the margin of 1 leaves them out.
                          {{4, 5}, {false, false, false, false, false}, {false, false, false, false, false}}}) {
        ReadySpinner();
        AnticipationHandler& record = *game.AnticipationHandler;
        record.threshold = 2;
        record.symbol = 1;
        record.symbolByReel = {"1", "1", "1", "1", "1"};
        record.ReelPicture.clear();
        for (int reel = 1; reel <= 5; ++reel) record.ReelPicture.push_back({std::ranges::count(c.bonusReels, reel) ? 1 : 6, 6, 6});
        record.antiTrigger.clear();
        record.smartSound.clear();
        game.IntelliSymbols->ProcessBySymbol(record);
        for (int reel = 1; reel <= 5; ++reel) {
            EXPECT_EQ(record.antiTrigger.ValueOr(reel, false), c.armed[reel - 1]) << c.bonusReels.size() << " reel " << reel;
            EXPECT_EQ(record.smartSound.ValueOr(reel, false), c.smart[reel - 1]) << c.bonusReels.size() << " reel " << reel;
        }
    }
}

// Each armed reel that shows a bonus symbol raises the sound's number before it plays; at 5 the next reel spins on for two
// seconds' worth of advances. A slam stops the sounds numbered after the reels: the one in play above the reel count, and
// the plain one, play on.
TEST_F(QIM155Test, TheAnticipationSoundRisesAndASlamStopsEveryOne) {
    StandardSpinner& spinner = *game.StandardSpinner;
    ReadySpinner();
    EXPECT_EQ(MajorUtilityOf(game).AntiSound, 2);
    AnticipationHandler& record = *game.AnticipationHandler;
    record.speed = 0.25;
    record.advance = 4;
    record.antiTrigger = {true, true, true, true, false};
    record.smartSound = {true, true, true, true, false};
    const int longRun = game.SpinnerConfig->CalculateAdvanceCount(2, 0, 0.25, false);
    for (int reel = 1; reel <= 4; ++reel) {
        SpinRecord& next = *game.SpinnerState[reel + 1];
        next.currentAdvanceCount = 1000;
        game.SpinnerState[reel]->OnSpinDone();
        EXPECT_EQ(next.speed, 0.25);
        const int run = std::min(MajorUtilityOf(game).AntiSound == 5 ? longRun : 4, game.SpinnerState[reel]->advanceReelStrip.size());
        EXPECT_EQ(next.advances, 1000 - run) << reel;
    }
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound Anticipation"),
                testing::ElementsAre("Main.PlaySound Anticipation3", "Main.PlaySound Anticipation4", "Main.PlaySound Anticipation5",
                                     "Main.PlaySound Anticipation6"));
    testHost.main.sounds = {"Anticipation", "Anticipation2", "Anticipation6"};
    for (const std::string sound : {"Anticipation", "Anticipation2", "Anticipation6"}) game.Stage->PlaySound(sound);
    testHost.log.clear();
    (*spinner.Slam)();
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), testing::ElementsAre("Main.StopSound Anticipation2"));
}

// An anticipating reel that lands without arming lets every later reel stop.
TEST_F(QIM155Test, AnAnticipatingReelLandingUnarmedReleasesTheRest) {
    ReadySpinner();
    AnticipationHandler& record = *game.AnticipationHandler;
    record.speed = 0.25;
    record.antiTrigger = {};
    for (int reel = 3; reel <= 5; ++reel) game.SpinnerState[reel]->dontStop = true;
    game.SpinnerState[2]->speed = 0.25;
    game.SpinnerState[2]->OnSpinDone();
    for (int reel = 3; reel <= 5; ++reel) EXPECT_FALSE(game.SpinnerState[reel]->dontStop) << reel;
}

// The family's smart step loops the bonus symbol's smart movie on a landed reel; the common update, which draws smart
// movies through the reel library, never calls it.
TEST_F(QIM155Test, LandedBonusSymbolsLoopTheirSmartMovie) {
    ReadySpinner();
    FillWindow(*game.MainUtility, 6, 2);
    testHost.main.movies = {"B1Smart"};
    for (const Ref<SpinRecord>& record : game.SpinnerState) record->state = "Done";
    game.SpinnerState[2]->smartReel = true;
    testHost.log.clear();
    for (int frame = 0; frame < testHost.main.movieFrames; ++frame) (*game.StandardSpinner->Update)();
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie B1Smart"), testing::IsEmpty());

    for (int frame = 0; frame < testHost.main.movieFrames; ++frame) game.StandardSpinner->update().DrawSmartAnimation(2);
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::Each(testing::StrEq("Main.DrawMovie B1Smart")));
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::SizeIs(testHost.main.movieFrames));
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie B1Smart"), testing::SizeIs(1));
}

TEST_F(QIM155Test, OnlyTheLettersFalseSilenceTheBellsEnd) {
    FillWindow(*game.MainUtility, 6);
    game.MainUtility->BuildSymbolAttr();
    for (const auto& [value, plays] :
         std::vector<std::pair<std::string, bool>>{{"TRUE", true}, {"false", true}, {"", true}, {"FALSE", false}}) {
        testHost.SetScene({{"SOUND/BELL_TERM", value}});
        game.VisibleSymbolAttr->PushAttribState(CellFieldOf<&SymbolCell::show>(), true);
        testHost.log.clear();
        game.MainStates.bell->OnStateEnd(nullptr);
        EXPECT_EQ(testHost.log.Starting("Main.PlaySound BellTerm").size(), plays ? 1u : 0u) << value;
        EXPECT_THAT(testHost.log.lines, testing::Contains("Main.StopSound Bell"));
    }
}

TEST_F(QIM155Test, RollupTermsAndTheTextsAfterTheFreeGames) {
    RollupPlayer& player = *game.RollupPlayer;
    for (const auto& [stage, index, term] : std::vector<std::tuple<std::string, int, std::string>>{
             {"Main", 10, "RollupTerm10"}, {"Main", 3, "RollupTerm"}, {"Bonus", 3, "RollupTerm3"}}) {
        game.Stage = stage == "Bonus" ? game.BonusStage : game.MainStage;
        player.index = index;
        const RollupSounds sounds = player.GetRollupSounds(Money(100), Money(10));
        EXPECT_EQ(sounds.rollup, Cat("Rollup", index));
        EXPECT_EQ(sounds.term, term) << stage << index;
    }
    game.Stage = game.MainStage;
    game.BonusUtility->winMeter = 0;
    game.SystemText->Update->ReturnFromBonus();
    EXPECT_EQ(game.MainUtility->messages.left.text, "FREE GAMES COMPLETE");
    EXPECT_EQ(game.MainUtility->messages.center.text, "");
    EXPECT_EQ(game.MainUtility->messages.right.text, "GAME OVER");
    game.BonusUtility->winMeter = Money(1250);
    game.SystemText->Update->ReturnFromBonus();
    EXPECT_EQ(game.MainUtility->messages.center.text, Cat("FREE GAMES PAY ", game.MONETARY_FORMAT(Money(1250), false)));
}

// The choice's third area on a tablet: the free games open on the third major's background and bezel.
TEST(QIM155Play, TheFreeGamesWearTheChosenMajorsArtOnATablet) {
    Play play(PackConfig("family-QIM155"), "TABLET/VRX");
    play.Start("choice");
    ASSERT_TRUE(play.Until("Main:PickLoop"));
    play.Tap({850, 400});
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    for (int frame = 0; frame < 60; ++frame) play.session.Step();
    EXPECT_EQ(ChoiceOf(*play.session.game), 3);
    EXPECT_THAT(play.Lines({"\"BackgroundHP3\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"\"BezelHP3\""}), testing::Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace rw::test
