/*
 * Checks the QIM201 pack at two levels. The fixture tests boot a game on a test host with a
 * hand-written scene, then call the settings, the reel, the spinner and a bonus state directly.
 * The played tests run the pack's own configuration through a named round and compare the frames
 * at which recorded lines appear. Fixture tests that slam or update reels call Rest first, since
 * it supplies the spin records and the anticipation handler they work on. Reels, rows and the
 * lists indexed by them count from 1, so SpinnerState[6] is the last reel.
 */
#include "common/BonusStates/FreeSpinMeterRollup.h"
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM201/QIM201.h"
#include "features/STACKANTICIPATION/StackAnticipation.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Six reels; the test host gives every reel the same rows.
struct QIM201Test : LayerTest {
    // Initialised by the boot itself, so the host's reels, rows and scene are in place before any
    // test body runs.
    Game& game = BootSixReels();

    Game& BootSixReels() {
        testHost.reels = 6;
        testHost.rows = 4;
        // The symbol size and dividers give a pitch of 200 + 4 = 204 across and 150 + 2 = 152
        // down, which the expected positions below are built from.
        testHost.scene = {{"SYMBOL/WIDTH", "200"},
                          {"SYMBOL/HEIGHT", "150"},
                          {"SYMBOL/IMAGEWIDTH", "256"},
                          {"SYMBOL/IMAGEHEIGHT", "256"},
                          {"SYMBOL/ANIMWIDTH", "240"},
                          {"SYMBOL/ANIMHEIGHT", "180"},
                          {"REELS_TOP_LEFT/X", "100"},
                          {"REELS_TOP_LEFT/Y", "80"},
                          {"DIVIDER/WIDTH", "4"},
                          {"DIVIDER/HEIGHT", "2"},
                          {"GAME_BEZEL/WIDTH", "2048"},
                          {"GAME_BEZEL/HEIGHT", "1536"},
                          {"STACK_ANTICIPATION_MOVIE.OFFSET/X", "-10"},
                          {"STACK_ANTICIPATION_MOVIE.OFFSET/Y", "-20"},
                          {"STACK_ANTICIPATION_MOVIE.SCALE/X", "1.5"},
                          {"STACK_ANTICIPATION_MOVIE.SCALE/Y", "2"}};
        return Boot({{"features/STACKANTICIPATION"}, {"families/QIM201"}}, "34443_SETTINGS");
    }

    // Resting reels, each with its record.
    void Rest() {
        game.SpinnerState.clear();
        for (int reel = 1; reel <= 6; ++reel) {
            const Ref<SpinRecord> record = game.Make<SpinRecord>();
            record->reelIndex = reel;
            record->segCount = 4;
            // Thirty entries match the advance count of 30 the slam tests set, and the single
            // value 5 makes a symbol taken from this strip easy to recognise.
            for (int i = 1; i <= 30; ++i) record->advanceReelStrip.push_back(5);
            game.SpinnerState.push_back(record);
        }
        if (!game.AnticipationHandler) game.AnticipationHandler = game.Make<AnticipationHandler>();
        game.LYT.Set("SPINNER.SPEED", 1.0);
    }
};

// Half a cell is 150 / 2 = 75, so reels 1 and 6 start at 155 while reel 5 keeps the plain top: its
// second row is at 80 + 152 = 232. The first divider lies 2 above the unshifted top of 80, hence
// 78. The animation size must come from its own 240 by 180 keys, not from the 256 image size.
TEST_F(QIM201Test, TheOuterReelsSitHalfACellLowerAndBothStagesShareTheBezel) {
    const Settings& settings = *game.Settings2;
    ASSERT_EQ(settings.reel.size(), 6);
    EXPECT_EQ(settings.Cell(1, 1).y, 80 + 75);
    EXPECT_EQ(settings.Cell(6, 1).y, 80 + 75);
    EXPECT_EQ(settings.Cell(5, 2).y, 80 + 152);
    EXPECT_EQ(settings.Cell(6, 1).x, 100 + 5 * 204);
    EXPECT_EQ(settings.dividerY[1], 78) << "the rows of reel 2";
    EXPECT_EQ(std::pair(settings.symbolAnimationWidth, settings.symbolAnimationHeight), std::pair(240.0, 180.0));
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{2, 2})) << "one scale for each stage, the bonus on the main bezel";
    EXPECT_TRUE(settings.symbolOffsets.contains("B1"));
    EXPECT_EQ(game.Settings2->Ext<StackMovie>().AnticipationAnimationOffset, (Point{-10, -20}));
}

// A slam jumps a reel to just short of its 30 advances: reel 5 stops a window of four before the
// end, 30 - 4 = 26, and reel 6 one symbol earlier, at 25. Reel 4 has only three advances left at
// 27, fewer than a window, so it must not be moved back.
TEST_F(QIM201Test, ASlammedSixthReelScrollsInOneSymbolMoreThanItsWindow) {
    Rest();
    for (const Ref<SpinRecord>& record : game.SpinnerState)
        record->state = "Advance", record->currentAdvanceCount = 30, record->advances = 2;
    game.SpinnerState[4]->advances = 27;
    Column visible{2, 3, 4, 5}, above{1}, below{6};
    for (const Ref<SpinRecord>& record : game.SpinnerState) game.Reel->Slam(*record, visible, above, below);
    EXPECT_EQ(game.SpinnerState[5]->advances, 26);
    EXPECT_EQ(game.SpinnerState[6]->advances, 25);
    EXPECT_EQ(game.SpinnerState[4]->advances, 27) << "within a window of its target";
    // Winding the count back while the record stays slammed shows that a second slam changes
    // nothing.
    game.SpinnerState[6]->advances = 2;
    game.Reel->Slam(*game.SpinnerState[6], visible, above, below);
    EXPECT_EQ(game.SpinnerState[6]->advances, 2) << "once a spin";
}

// The fresh symbol goes into the last place above the window on a reel that spins up as on one that spins down.
TEST_F(QIM201Test, ASlammedReelPullsItsFreshSymbolAboveWhicheverWayItSpins) {
    Rest();
    for (const std::string_view direction : {"Down", "Up"}) {
        SpinRecord& record = *game.SpinnerState[2];
        // Both directions reuse one record, and a reel already slammed ignores the next slam, so
        // the mark has to be reset.
        record.slammed = false;
        record.direction = std::string(direction);
        record.state = "Advance", record.currentAdvanceCount = 30, record.advances = 2;
        // None of these columns holds a 5, so a 5 in the result can only have come from the strip.
        // The column above must also keep its length of two.
        Column visible{2, 3, 4, 6}, above{1, 1}, below{7};
        game.Reel->Slam(record, visible, above, below);
        EXPECT_THAT(above, testing::ElementsAre(1, 5)) << direction;
        EXPECT_THAT(below, testing::ElementsAre(7)) << direction;
    }
}

TEST_F(QIM201Test, TheStackAnticipationMovieShowsOverTheReelThatAnticipates) {
    Rest();
    Tree& config = StackAnticipationOf(game).config;
    config.Set("ASSET_BASE", Tree("Stack"));
    config.Set("MOVIE.PER_MAJOR", true);
    config.Set("MOVIE.PER_REEL", true);
    StageUtility& main = *game.MainUtility;
    static_cast<Grid<int>&>(main.VisibleSymbols) = Grid<int>::Filled(6, List<int>::Filled(4, 2));
    // StackM17 exists on the host so that reel 6 stays silent for want of a seventh reel, not for
    // want of a movie.
    testHost.main.movies = {"StackM14", "StackM17", "Stack2"};
    // Two frames let the second Update finish the movie, which is when the marks are cleared.
    testHost.main.movieFrames = 2;
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    // Marks reels 3 and 6 in both lists; the movie belongs to the reel after the marked one.
    anticipation.antiMovie = anticipation.IsStackAnticipation = {false, false, true, false, false, true};
    // Records the position, layer and scale of each draw, then passes the call on and returns its
    // result, so playback still advances.
    game.MainStage->DrawMovie.Wrap([](Previous<&Surface::DrawMovie> previous, Surface& self, std::string_view name, double x, double y,
                                      int layer, double scaleX, double scaleY, const Tint& color, const Rect* source,
                                      const MovieOptions& options) {
        self.game.Print("{} {} {} {} {} {}", name, x, y, layer, scaleX, scaleY);
        return previous(self, name, x, y, layer, scaleX, scaleY, color, source, options);
    });
    testHost.printed.clear();
    game.StandardSpinner->Update();
    // Reel 4 starts at 100 + 3 * 204 = 712, so the scene's offset of -10 puts the movie at 702.
    const CellPoint& top = game.Settings2->Cell(4, 1);
    EXPECT_THAT(testHost.printed,
                testing::ElementsAre(fmt::format("StackM14 {} {} {} 1.5 2", top.x - 10, top.y - 20, game.Layer("SymbolStatic") + 1)))
        << "over reel 4 alone, not over reel 3 as the pack draws it; reel 6 has no next reel";
    game.StandardSpinner->Update();
    EXPECT_FALSE(anticipation.antiMovie[3] || anticipation.IsStackAnticipation[3]) << "a single movie clears the marks once played";

    testHost.log.clear();
    // With reel 1 marked, the movie is still numbered for the next reel, 2, but its name loses the
    // M1 part.
    anticipation.antiMovie = anticipation.IsStackAnticipation = {true};
    game.StandardSpinner->Update();
    EXPECT_THAT(testHost.log.Starting("Main.DrawMovie"), testing::ElementsAre("Main.DrawMovie Stack2")) << "no reel before the first";
}

// Tests both sides of the boundary: a total of 8 keeps the ordinary sound and 9 is the first to
// switch.
TEST_F(QIM201Test, TheMeterCountsUpWithTheLargerSoundAboveEightSpins) {
    for (const auto& [total, sound] : {std::pair{8, "FSIncrement"}, {9, "FSIncrement2"}}) {
        game.BonusStage->totalSpins = Body<GameStage, int()>::Capturing([total](GameStage&) { return total; });
        game.Stage = game.BonusStage;
        EXPECT_EQ(game.BonusStates.freeSpinMeterRollup->GetIncrementSound(), sound) << total;
    }
}

// Played with the pack: three full reels show the movie, intro first, over reel 4 alone.
TEST(QIM201Play, ThreeFullReelsShowTheAnticipationOverTheFourth) {
    Play play(PackConfig("family-QIM201"));
    play.Start("stack-anticipation");
    ASSERT_TRUE(play.Until("Main:animate"));
    const int third = play.FrameOf("PlaySound \"ReelStop3\"");
    EXPECT_EQ(play.FrameOf("PlaySound \"StackAnticipation4\""), third);
    EXPECT_EQ(play.FrameOf("draw Main.movie \"StackAnticipationM14Intro\" 720 85 -9 0.85 1"), third);
    // The closing quote after M14 keeps the intro from matching, so this finds the main movie,
    // which must start on a later frame.
    EXPECT_GT(play.FrameOf("draw Main.movie \"StackAnticipationM14\" 720 85 -9"), third);
    // The x of 530 is 190 left of 720, where a movie over reel 3 would stand.
    EXPECT_THAT(play.Lines({"draw Main.movie \"StackAnticipation", "\" 530 "}), testing::IsEmpty()) << "not over reel 3";
}

// The spins won read the main act's, also once the stages have swapped beneath the text.
TEST(QIM201Play, TheIntroShowsTheSpinsWonOnBothSidesOfTheSwap) {
    Play play(PackConfig("family-QIM201"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> texts = play.Lines({"\"IntroTransFont\" \"10\""});
    ASSERT_FALSE(texts.empty());
    // Each line begins with its frame number, which stoi reads; the last drawing of the 10 must
    // come after the first bonus state began.
    EXPECT_GT(std::stoi(texts.back()), play.FrameOf("state Bonus:"));
}

}  // namespace
}  // namespace rw::test
