// The older standard spinner: every reel starts bucking towards the act's stops and lands staggered by its stop delay with
// its sounds; anticipation passes from reel to reel and always ends; a slam, a seek and a layout refresh keep the reels
// landing on the act's picture.
#include "common/Platform.h"
#include "host/Entry.h"
#include "tests/archive/Reels.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct ArchiveSpinner : ArchiveReels {
    StandardSpinner& spinner = *game.StandardSpinner;
    List<int> stops{0, 5, 12, 19, 7};

    ArchiveSpinner() {
        // 25 advances before the stop delays.
        game.LYT.Set("SPINNER.DURATION", 1.6);
        for (int reel = 1; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.STOP_DELAY_COUNT.REEL", reel), 3 * (reel - 1));
        testHost.main.sounds.insert("Anticipation");
        // Anticipated reels slow down, as in the standard layout: a landing at the reels' own speed would cancel.
        game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", 0.5);
    }

    void Start() {
        SetStops(stops);
        (*spinner.Start)(nullptr);
    }
    // Frames of a sixtieth of a second until the spinner answers that the spin is over; the frames that took.
    int SpinToEnd(int most = 5000) {
        for (int frame = 1; frame <= most; ++frame) {
            testHost.now += 1.0 / 60;
            if ((*spinner.Update)()) return frame;
        }
        ADD_FAILURE() << "the spin never ended";
        return most;
    }
    // What the host's strips show from each reel's stop, top to bottom.
    List<int> Picture(int reel) const {
        List<int> column;
        for (int segment = 1; segment <= 3; ++segment) column.push_back(Modulo(stops[reel] + segment - 1, testHost.stopCount) % 10);
        return column;
    }
    void ExpectPicture() {
        for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(game.Utility().VisibleSymbols[reel], Picture(reel)) << "reel " << reel;
    }
    std::vector<std::string> Landings() const {
        std::vector<std::string> landed;
        for (const std::string& event : events)
            if (event.starts_with("ReelSpinnerBounceDown")) landed.push_back(event.substr(event.size() - 1));
        return landed;
    }
    int Count(int reel) const { return game.SpinnerState[reel]->currentAdvanceCount; }
};

TEST_F(ArchiveSpinner, EveryReelBucksOffAndLandsOnTheActByItsStopDelayWithPannedStops) {
    game.LYT.Set("SOUND.PAN_REEL_STOP", true);
    Start();
    EXPECT_THAT(events, ElementsAre("ReelSpinnerBuckUp 1", "ReelSpinnerBuckUp 2", "ReelSpinnerBuckUp 3", "ReelSpinnerBuckUp 4",
                                    "ReelSpinnerBuckUp 5", "ReelSpinnerStart"))
        << "every spin bucks, without START_BOUNCE too";
    EXPECT_THAT((std::vector{Count(1), Count(2), Count(3), Count(4), Count(5)}), ElementsAre(25, 28, 31, 34, 37));

    SpinToEnd();
    ExpectPicture();
    EXPECT_THAT(Landings(), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_THAT(Logged("Main.PlaySound ReelStop"),
                ElementsAre("Main.PlaySound ReelStop1 pan=-1", "Main.PlaySound ReelStop2 pan=-0.5", "Main.PlaySound ReelStop3 pan=0",
                            "Main.PlaySound ReelStop4 pan=0.5", "Main.PlaySound ReelStop5 pan=1"));

    // The next spin counts from the same base, not from what the last one left.
    stops = {3, 3, 3, 3, 3};
    events.clear();
    Start();
    EXPECT_THAT((std::vector{Count(1), Count(5)}), ElementsAre(25, 37));
    SpinToEnd();
    ExpectPicture();
}

// The landing is one step: a layer's own replaces the stop sounds with the anticipation.
TEST_F(ArchiveSpinner, ALayersOwnLandingReplacesAllOfIt) {
    spinner.start().Init->OnSpinDone = InstallSpinDoneWithoutAnticipation;
    Start();
    SpinToEnd();
    ExpectPicture();
    EXPECT_THAT(Logged("Main.PlaySound"), testing::IsEmpty());
}

// Reels at no speed would never move, and the count of their advances would be no number.
TEST(ArchiveSpinnerSpeed, ASpinWithoutALayoutSpeedIsRefusedNamingTheKey) {
    struct Case {
        std::string key;
        std::optional<double> speed;
    };
    for (const Case& c : {Case{"SPINNER.SPEED", {}}, Case{"SPINNER.SPEED", 0.0}, Case{"SPINNER.SPEED", -1.0},
                          Case{"SPINNER.ANTICIPATION.SYMBOL.SPEED", 0.0}}) {
        ArchiveGame archive;
        Game& game = archive.Boot();
        game.LYT.Set("SPINNER.DURATION", 2.0);
        if (c.key != "SPINNER.SPEED") game.LYT.Set("SPINNER.SPEED", 1.0);
        if (c.speed) game.LYT.Set(c.key, *c.speed);
        game.GameResults["Main"].acts = {Act()};
        try {
            (*game.StandardSpinner->Start)(nullptr);
            ADD_FAILURE() << "a spin at no speed";
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.key));
        }
    }
}

// Reel 2's landing anticipates reel 3. A reel whose count is longer than the anticipation's advances makes that many more;
// a shorter one is lengthened to them, and still lands on its stop. Either way the held reels 4 and 5 land after it.
TEST_F(ArchiveSpinner, AnAnticipatedReelMakesTheAnticipationsAdvancesAndAlwaysLands) {
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", 0.5);
    for (const double length : {1.0, 4.0}) {
        game.LYT.Set("SOUND.ANTICIPATION_LENGTH", length);
        events.clear(), testHost.printed.clear();
        Start();
        game.AnticipationHandler->antiTrigger[2] = true;
        const int advance = game.AnticipationHandler->advance;
        while (game.SpinnerState[2]->state == "BuckUp" || game.SpinnerState[2]->state == "BuckDown" ||
               game.SpinnerState[2]->state == "Advance") {
            testHost.now += 1.0 / 60;
            (*spinner.Update)();
        }
        const SpinRecord& third = *game.SpinnerState[3];
        EXPECT_EQ(third.speed, 0.5);
        // Reel 3 may have made one of them in the frame that reel 2 landed in.
        EXPECT_NEAR(third.currentAdvanceCount - third.advances, advance, 1) << length;
        EXPECT_EQ(length > 2, advance >= 31) << "the long anticipation outlasts reel 3's own count";

        SpinToEnd();
        ExpectPicture();
        // The held reels go round their strips until reel 3 releases them, then each lands at its own count.
        const std::vector<std::string> landings = Landings();
        EXPECT_THAT(std::vector(landings.begin(), landings.begin() + 3), ElementsAre("1", "2", "3"));
        EXPECT_EQ(landings.size(), 5);
        EXPECT_THAT(events, Contains("AnticipationTriggered 2"));
        EXPECT_THAT(events, Contains("AnticipationCancelled 3"));
        EXPECT_THAT(testHost.printed, Contains("*****Aniticipation triggered on reel 2"));
    }
}

// The anticipated reel is told by its speed alone: a layout whose anticipation speed is the reels' own has every plain landing
// cancel, one whose speed differs none.
TEST_F(ArchiveSpinner, AReelLandingAtTheAnticipationsSpeedCancelsWhetherOrNotItWasAnticipated) {
    for (const auto& [speed, cancels] : {std::pair{1.0, true}, std::pair{0.5, false}}) {
        game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", speed);
        spinner.start().Init->AnticipationHandler();
        events.clear(), testHost.printed.clear();
        Start();
        SpinToEnd();
        ExpectPicture();
        EXPECT_EQ(std::ranges::count(events, std::string("AnticipationCancelled 1")), cancels ? 1 : 0) << speed;
        EXPECT_EQ(std::ranges::count(events, std::string("AnticipationCancelled 5")), cancels ? 1 : 0) << speed;
        EXPECT_EQ(std::ranges::count(testHost.printed, std::string("*****Aniticipation Cancelled ******* ")), cancels ? 5 : 0) << speed;
        EXPECT_THAT(events, Not(Contains(HasSubstr("AnticipationTriggered"))));
    }
}

TEST_F(ArchiveSpinner, AnAnticipationPassesOnAndASlamReleasesEveryReelWithoutACancel) {
    game.LYT.Set("SPINNER.ANTICIPATION.SYMBOL.SPEED", 0.5);
    game.LYT.Set("SOUND.ANTICIPATION_LENGTH", 2.0);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_ANTICIPATION", 0.3);
    game.LYT.Set("SOUND.UNDERSCORE_DUCKING_SMART", 0.6);
    game.MainUtility->UnderscoreVoice = {7};
    Start();
    game.AnticipationHandler->antiTrigger[2] = game.AnticipationHandler->antiTrigger[3] = true;
    while (game.SpinnerState[3]->state != "BounceDown" && game.SpinnerState[3]->state != "BounceUp") {
        testHost.now += 1.0 / 60;
        (*spinner.Update)();
    }
    EXPECT_THAT(events, Contains("AnticipationTriggered 3")) << "the anticipated reel passes it on";
    EXPECT_THAT(events, Not(Contains("AnticipationCancelled 3")));
    EXPECT_TRUE(game.SpinnerState[5]->dontStop);
    EXPECT_EQ(Logged("Main.SetVoiceVolume").back(), "Main.SetVoiceVolume 7 0.3");

    testHost.log.clear();
    (*spinner.Slam)();
    EXPECT_FALSE(game.SpinnerState[5]->dontStop);
    EXPECT_THAT(Logged("Main.StopSound"), ElementsAre("Main.StopSound Anticipation"));
    EXPECT_THAT(Logged("Main.SetVoiceVolume"), ElementsAre("Main.SetVoiceVolume 7 1"));
    events.clear();
    SpinToEnd();
    ExpectPicture();
    EXPECT_THAT(events, Not(Contains(HasSubstr("Anticipation")))) << "a slammed reel neither starts nor cancels one";
    EXPECT_EQ(Logged("Main.SetVoiceVolume").back(), "Main.SetVoiceVolume 7 1");
}

TEST_F(ArchiveSpinner, ASeekRunsToTheGivenStopsWithoutAnticipationOrSmartSounds) {
    Start();
    SpinToEnd();
    game.AnticipationHandler->antiTrigger[1] = game.AnticipationHandler->smartSound[1] = true;
    events.clear(), testHost.log.clear();
    stops = {1, 2, 3, 4, 5};
    (*spinner.Seek)(stops, nullptr);
    SpinToEnd();
    ExpectPicture();
    EXPECT_THAT(events, Not(Contains(HasSubstr("Anticipation"))));
    EXPECT_THAT(Logged("Main.PlaySound BonusStop"), testing::IsEmpty());
}

TEST_F(ArchiveSpinner, ALayoutRefreshDuringASpinWaitsForTheNextStart) {
    Start();
    for (int frame = 0; frame < 30; ++frame) testHost.now += 1.0 / 60, (*spinner.Update)();
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL5", 0);
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(spinner.RefreshLayout);
    EXPECT_EQ(Count(5), 37) << "the spinning records keep their settings";
    SpinToEnd();
    ExpectPicture();

    stops = {2, 4, 6, 8, 10};
    Start();
    EXPECT_FALSE(spinner.RefreshLayout);
    EXPECT_EQ(Count(5), 25) << "the next start takes the new layout";
    SpinToEnd();
    ExpectPicture();

    // At rest the records are made again at once.
    game.LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL5", 1);
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(Count(5), 26);
    EXPECT_FALSE(spinner.RefreshLayout);

    // Records just made wait in their first phase, so a refresh now is taken at the next start: by the start's own
    // initialisation, as a layer leaves it.
    spinner.start().OnFirstCall = [](SpinnerStartStep& self, const Grid<bool>*) { self.game.Print("initialised"); };
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(spinner.RefreshLayout);
    Start();
    EXPECT_THAT(testHost.printed, Contains("initialised"));
}

struct ArchiveSmartReels : ArchiveSpinner {
    ArchiveSmartReels() {
        // Symbol 1 is the bonus symbol; the strips put it at every tenth position, so reels 1 and 2 land it.
        stops = {1, 0, 12, 12, 12};
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "_Intro");
        game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "_Loop");
        for (const char* movie : {"B1_Intro1", "B1_Intro2", "B1_Loop"}) testHost.main.movies.insert(movie);
        testHost.main.movieFrames = 40;
    }
    void StartSmart() {
        Start();
        game.AnticipationHandler->smartSound[1] = game.AnticipationHandler->smartSound[2] = true;
    }
};

TEST_F(ArchiveSmartReels, SmartReelsNumberTheirSoundsAndTheirLoopingMoviesHoldNoSpinWithoutTheWaitFlag) {
    StartSmart();
    const int frames = SpinToEnd();
    EXPECT_THAT(Logged("Main.PlaySound BonusStop"), ElementsAre("Main.PlaySound BonusStop1", "Main.PlaySound BonusStop2"));
    EXPECT_TRUE(game.SpinnerState[1]->smartReel && game.SpinnerState[2]->smartReel);
    // The last reel lands after 37 advances of 0.057 s and its bounce; a held spin would run past the cap.
    EXPECT_LT(frames, 170);
}

TEST_F(ArchiveSmartReels, WithTheWaitFlagTheSpinWaitsForEveryIntroAndThenTheLoopRepeats) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS", true);
    testHost.main.movieFrames = 400;
    StartSmart();
    const int frames = SpinToEnd();
    EXPECT_GT(frames, 400) << "reel 2's intro began at its landing and plays 400 frames";
    EXPECT_LT(frames, 600);
    testHost.log.clear();
    for (int frame = 0; frame < 3; ++frame) (*spinner.Update)();
    EXPECT_THAT(Logged("Main.DrawMovie B1_Loop"), Not(testing::IsEmpty())) << "the loop plays on while the reels are drawn";
    EXPECT_TRUE(game.SpinnerState[2]->smartReel);
}

TEST_F(ArchiveSmartReels, AReelWhoseBonusHasNoLoopIsPlainOnceItsIntroHasPlayed) {
    testHost.main.movies.erase("B1_Loop");
    testHost.main.movieFrames = 3;
    StartSmart();
    SpinToEnd();
    (*spinner.Update)();
    EXPECT_FALSE(game.SpinnerState[1]->smartReel);
    EXPECT_FALSE(game.SpinnerState[2]->smartReel);
}

// The older smart drawer that games call themselves: the intro named by the reel, then a loop only where the layout names one.
TEST_F(ArchiveSpinner, TheGamesOwnSmartDrawerPlaysTheIntroThenLoopsTheLoopWhereThereIsOne) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "SmartIntro");
    testHost.main.movies = {"SmartIntro1", "SmartLoop"};
    testHost.main.movieFrames = 2;
    game.Utility().VisibleSymbols[1] = {2, 1, 3};
    for (int frame = 0; frame < 4; ++frame) spinner.update().DrawSmartAnimation(1);
    EXPECT_FALSE(Logged("Main.DrawMovie SmartIntro1").empty());
    EXPECT_TRUE(Logged("Main.DrawMovie SmartLoop").empty());
    EXPECT_TRUE(Logged("Main.RewindMovie").empty()) << "no loop to rewind";

    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "SmartLoop");
    for (int frame = 0; frame < 4; ++frame) spinner.update().DrawSmartAnimation(1);
    EXPECT_FALSE(Logged("Main.DrawMovie SmartLoop").empty());
    EXPECT_FALSE(Logged("Main.RewindMovie SmartLoop").empty());
}

TEST_F(ArchiveSpinner, TheHostGivesAStageTheStandardSpinnerForAnyTypeButTheTumblers) {
    game.MainUtility->ReelSpinner = {};
    host::SetReelSpinner(game, "StandardSpinner", "Main");
    EXPECT_EQ(game.MainUtility->ReelSpinner.get(), &spinner);
    host::SetReelSpinner(game, "", "Main");
    EXPECT_EQ(game.MainUtility->ReelSpinner.get(), &spinner);
}

// On the older phones a swipe sets every reel off at once, each two advances ahead of the next; a spin too short for that
// keeps the advances that bring a reel's window in. Either way the reels land on the act.
TEST_F(ArchiveSpinner, ASwipeStartsEveryReelTwoAdvancesApartAndStillLandsOnTheAct) {
    game.Load("Platform/Mobile/ReelSpinner");
    for (const double duration : {1.6, 0.1}) {
        game.LYT.Set("SPINNER.DURATION", duration);
        for (int reel = 1; reel <= 5; ++reel) game.LYT.Set(Cat("SPINNER.STOP_DELAY_COUNT.REEL", reel), 0);
        spinner.RefreshLayout = true;
        game.Platform->SWIPE_TO_SPIN = true;
        events.clear();
        Start();
        EXPECT_FALSE(game.Platform->SWIPE_TO_SPIN);
        EXPECT_THAT(events, Contains("ReelSpinnerAdvance 1"));
        for (int reel = 1; reel <= 5; ++reel) {
            const SpinRecord& record = *game.SpinnerState[reel];
            EXPECT_EQ(record.state, "Advance") << duration << " reel " << reel;
            EXPECT_EQ(record.splineTime, 0);
            EXPECT_EQ(record.advances, std::min(2 * (5 - reel), Count(reel) - 3)) << duration << " reel " << reel;
        }
        if (duration < 1) {
            EXPECT_LT(game.SpinnerState[1]->advances, 8) << "the short spin is held to its count";
        }
        SpinToEnd();
        ExpectPicture();
    }
    // A press sets none off at once.
    Start();
    EXPECT_EQ(game.SpinnerState[1]->state, "BuckUp");
}

}  // namespace
}  // namespace rw::test
