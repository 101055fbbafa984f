#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Debug.h"
#include "common/Library/ExtendedReelSpin.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM058/QIM058.h"
#include "games/QIM182/QIM182.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// From the game at rest, a spin of the gaffe played until the state is current; false when it never comes.
bool SpinInto(Play& play, std::string_view gaffe, std::string_view state, int frames = 20000) {
    if (!play.Until("Main:idle")) return false;
    play.Start(gaffe);
    return play.Until(state, frames);
}

// The diamond: reels 1 and 5 a cell below the middle reel, 2 and 4 half a cell, each row a whole step below the one above.
TEST(QIM182Settings, TheReelsStandCentredOnTheMiddleOne) {
    Play play(PackConfig("game-QIM182", "[layout.REELS_TOP_LEFT]\nX = \"160\"\nY = \"60.5\"\n"));
    Settings& settings = ActiveSettings(play.game());
    const double top = 60;
    for (int s = 1; s <= 3; ++s) EXPECT_DOUBLE_EQ(settings.Cell(1, s).y, top + 136 * s) << s;
    for (int s = 1; s <= 4; ++s) EXPECT_DOUBLE_EQ(settings.Cell(2, s).y, top + 68 + 136 * (s - 1)) << s;
    for (int s = 1; s <= 5; ++s) EXPECT_DOUBLE_EQ(settings.Cell(3, s).y, top + 136 * (s - 1)) << s;
    EXPECT_DOUBLE_EQ(settings.Cell(5, 3).height.value_or(0), 136);
    EXPECT_DOUBLE_EQ(settings.Cell(4, 1).x, 160 + 3 * 224);
    EXPECT_EQ(settings.reelFade, -15);
    EXPECT_DOUBLE_EQ(settings.Ext<ReelFadePoint>().reelFadePosition.x, 160);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_EQ(settings.transitionOffset.y, -80);
}

// In the bonus the logo is a banner of the rotation and stands 165 pixels right of the others; in the main stage it is drawn
// beside the reels on every frame while the banners rotate.
TEST(QIM182Banners, TheLogoStandsApartInEachStage) {
    Play play(PackConfig("game-QIM182"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"Main.sprite \"LeftLogoBanner\" 10 200 "}).empty());
    EXPECT_THAT(play.Lines({"Main.sprite \"LeftLogoBanner\" 365 "}), IsEmpty());
    ASSERT_TRUE(play.Enter("anticipation-chain", "Bonus:idle"));
    BannerManager& banners = *play.game().BannerManager;
    banners.currentBanner = 1;
    banners.timer = play.game().Now();
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"Bonus.sprite \"LeftLogoBanner\" 365 0 "}).empty());
    EXPECT_THAT(play.Lines({"Main.sprite \"LeftLogoBanner\" 10 200 "}), IsEmpty());
}

// An award lifts the hold on the rotation and clears the count, and sends the rotation to the logo banner; no list holds
// it, so the current banner stays, and where the asset warnings are shown the win cycle reports it missing.
TEST(QIM182Banners, AnAwardLiftsTheHoldAndAsksForTheMissingLogo) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    BannerManager& banners = *game.BannerManager;
    banners.frozen = true;
    banners.WIN_BANNER_QTY = 3;
    const int current = banners.currentBanner;
    host::Award award;
    award.type = 2;
    banners.SetWinBanner(&award);
    EXPECT_FALSE(banners.frozen);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.WIN_BANNER_TYPE, "M1");
    EXPECT_EQ(banners.currentBanner, current);
    game.Debug->Flags.SuppressAssetWarnings = false;
    ASSERT_TRUE(SpinInto(play, "ways-win", "Main:winCycle"));
    play.trace.clear();
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_FALSE(play.Lines({"BannerManager.GoTo(): Banner \"LogoBanner\" does not exist for stage \"Main\"!"}).empty());
}

TEST(QIM182Transitions, TheCombinationsAreWholeWhereTheyCanBe) {
    EXPECT_EQ(CombinationsText(16), "2");
    EXPECT_EQ(CombinationsText(12), "1.5");
    EXPECT_EQ(CombinationsText(8), "1");
}

// The retrigger pop-up by the spins added and the meter before them: only a sum of exactly the limit is near it.
TEST(QIM182Transitions, TheRetriggerPopUpFollowsTheLimit) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    struct Case {
        int spins, meter, branch;
    };
    for (const Case c : {Case{8, 100, 1}, {24, 100, 2}, {16, 224, 3}, {0, 100, 4}, {5, 100, 4}, {16, 232, 2}, {8, 240, 1}, {4, 236, 3}}) {
        game.Ext<EightSpins>().retriggered = c.spins;
        game.BonusUtility->totalFreeSpinsMeter = c.meter;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.spins << " on " << c.meter;
    }
}

// A retrigger that reaches the limit exactly shows its spins near the limit; one that passes it, the picture of its packs.
TEST(QIM182Transitions, OnlyARetriggerThatMakesTheLimitShowsTheNearLimitPopUp) {
    Play near(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(near, "near-limit", "Bonus:Branch", 200000));
    for (int frame = 0; frame < 10; ++frame) near.session.Step();
    EXPECT_FALSE(near.Lines({"\"RetriggerNearMax\""}).empty());
    EXPECT_FALSE(near.Lines({"\"Popup3And4LimitNumbers\" \"8\""}).empty());

    Play past(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(past, "past-limit", "Bonus:Branch", 200000));
    for (int frame = 0; frame < 10; ++frame) past.session.Step();
    EXPECT_FALSE(past.Lines({"\"Retrigger1\""}).empty());
    EXPECT_FALSE(past.Lines({"\"Retrigger1_Total_Spins\" \"16\""}).empty());
    EXPECT_THAT(past.Lines({"\"RetriggerNearMax\""}), IsEmpty());
}

TEST(QIM182Awards, AWaysWinReadsTheAmountAWayAndTheWays) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    DescribeAward& describe = *game.MainUtility->DescribeAward;
    host::Award award;
    award.type = 2;
    award.win = Money(1000);
    EXPECT_EQ(describe.DescribeWaysWin(award, 10), Cat("WIN ", game.MONETARY_FORMAT(Money(100)), " X 10 WAYS"));
    EXPECT_EQ(describe.DescribeWaysWin(award, 1), Cat("WIN ", game.MONETARY_FORMAT(Money(1000)), " X 1 WAY"));
    award.type = 9;
    EXPECT_EQ(describe.DescribeWaysWin(award, 4), Cat("SCATTER WIN ", game.MONETARY_FORMAT(Money(1000))));
}

// Three-digit counters are drawn smaller and lower, the meter also a little right.
TEST(QIM182Counters, ThreeDigitCountersShrink) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(play.Enter("anticipation-chain", "Bonus:idle"));
    play.game().BonusUtility->totalFreeSpinsMeter = 100;
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"Bonus.string \"Message\" \"100\" 251 32 0 0.75 0.75 1,0,1,1"}).empty());
    EXPECT_FALSE(play.Lines({"Bonus.string \"Message\" \"1\" 195 27 0 1 1"}).empty());
    EXPECT_FALSE(play.Lines({"Bonus.sprite \"FreeGameLabel\" 100 10"}).empty());
}

// The bonus symbols sound reel by reel while they run from reel 1; with reels 1 to 4, reel 5 anticipates and lands later.
TEST(QIM182Anticipation, OnlyAnUnbrokenRunFromReelOneRingsAndAnticipates) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string_view> rung;
        bool anticipates;
    };
    for (const Case& c : {Case{"anticipation-chain", {"BonusStop1", "BonusStop2", "BonusStop3", "BonusStop4"}, true},
                          Case{"broken-chain", {"BonusStop1", "BonusStop2"}, false}, Case{"ways-win", {}, false}}) {
        Play play(PackConfig("game-QIM182"));
        ASSERT_TRUE(play.Until("Main:idle"));
        play.Round(c.gaffe);
        std::vector<std::string_view> rung;
        for (const std::string_view sound : {"BonusStop1", "BonusStop2", "BonusStop3", "BonusStop4", "BonusStop5"})
            if (!play.Lines({"Main.PlaySound", Cat("\"", sound, "\"")}).empty()) rung.push_back(sound);
        EXPECT_EQ(rung, c.rung) << c.gaffe;
        EXPECT_EQ(!play.Lines({"Main.PlaySound \"Anticipation\""}).empty(), c.anticipates) << c.gaffe;
        EXPECT_EQ(!play.Lines({"event AnticipationCancelled"}).empty(), c.anticipates) << c.gaffe;
        // Reel 4's landing starts it, and no other reel's.
        EXPECT_EQ(play.Lines({"console *****Aniticipation triggered on reel 4"}).size(), c.anticipates ? 1 : 0) << c.gaffe;
        EXPECT_EQ(play.Lines({"console *****Aniticipation triggered on reel"}).size(), c.anticipates ? 1 : 0) << c.gaffe;
    }
}

// A slam before reel 4 lands leaves reel 5 at the normal speed.
TEST(QIM182Anticipation, ASlamBeforeReelFourLandsPreventsIt) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "anticipation-chain", "Main:spin"));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    play.Start("");
    ASSERT_TRUE(play.Until("Main:bell"));
    EXPECT_THAT(play.Lines({"event AnticipationTriggered"}), IsEmpty());
}

// The threshold of 2: reels 1 to 3 ring by the look-ahead, reels 4 and 5 once the run's count passes it.
TEST(QIM182Anticipation, TheLastTwoReelsRingOnlyPastTheThreshold) {
    Play play(PackConfig("game-QIM182", "[layout.SPINNER.ANTICIPATION.SYMBOL]\nTHRESHOLD = \"4\"\n"));
    ASSERT_TRUE(SpinInto(play, "anticipation-chain", "Main:bell"));
    EXPECT_FALSE(play.Lines({"Main.PlaySound \"BonusStop3\""}).empty());
    EXPECT_THAT(play.Lines({"Main.PlaySound \"BonusStop4\""}), IsEmpty());
}

// A landed bonus symbol on a smart reel plays the intro named after its reel in its cell, then the loop; its still stays
// hidden under them, and the spin waits for the intros.
TEST(QIM182SymbolDrawing, ASmartReelPlaysItsIntroThenItsLoopInTheCell) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "anticipation-chain", "Main:bell"));
    const Settings& settings = ActiveSettings(play.game());
    const CellPoint& cell = settings.Cell(1, 2);
    const std::string at = fmt::format(" {} {} ", cell.x, cell.y);
    const int intro = play.FrameOf(Cat("Main.movie \"B1Intro1\"", at)), loop = play.FrameOf(Cat("Main.movie \"B1Loop\"", at));
    ASSERT_GE(intro, 0);
    EXPECT_GT(loop, intro);
    EXPECT_THAT(play.Lines({Cat("Main.sprite \"B1\"", at)}), IsEmpty());
    EXPECT_GT(play.FrameOf("Main:bell"), play.FrameOf(Cat("Main.movie \"B1Intro4\"")) + 30);
}

// A moving reel cut at the window that the layout's offsets move: the top cell across the lowered top edge, standing at
// the top cell; the cells below it whole with the layout's switch, the last one cut at the raised bottom edge without it;
// the symbols above and below the window not shown; a sprite's own offset moves it.
TEST(QIM182SymbolDrawing, AMovingReelCutsAtTheMovedWindow) {
    constexpr std::string_view window =
        "[layout.SPINNER.CUTOFF_WINDOW_OFFSET]\nTOP = \"10\"\nBOTTOM = \"-20\"\n[layout.SPRITE_SIZES.M4.All]\nXOFFSET = \"5\"\n"
        "YOFFSET = \"3\"\n";
    for (const bool whole : {true, false}) {
        // The game's own layout draws them whole.
        Play play(PackConfig("game-QIM182",
                             whole ? std::string(window) : Cat(window, "[layout.GAME_FEATURE]\nDISABLE_BOTTOM_SOURCE_RECT = \"FALSE\"\n")));
        ASSERT_TRUE(SpinInto(play, "ways-win", "Main:spin"));
        for (int frame = 0; frame < 7; ++frame) play.session.Step();
        play.trace.clear();
        play.session.Step();
        const Settings& settings = ActiveSettings(play.game());
        const double x = settings.Cell(3, 1).x, top = settings.Cell(3, 1).y, cell = settings.symbolHeight;
        std::map<double, std::string> sources;
        for (const std::string& line : play.Lines({"draw Main.sprite"})) {
            std::istringstream words(line.substr(line.find('"', line.find('"') + 1) + 1));
            double atX = 0, atY = 0;
            std::string layer, sx, sy, colour, source;
            words >> atX >> atY >> layer >> sx >> sy >> colour >> source;
            const bool offset = line.find("\"M4\"") != std::string::npos;
            if (atX != x + (offset ? 5 : 0)) continue;
            sources[atY - (offset ? 3 : 0)] = source;
        }
        EXPECT_EQ(sources[top - cell], "0,0,0,0") << whole;
        EXPECT_EQ(sources[top], "0,10,224,136") << whole;
        for (int s = 2; s <= 4; ++s) EXPECT_EQ(sources[top + (s - 1) * cell], "-") << whole << s;
        EXPECT_EQ(sources[top + 4 * cell], whole ? "-" : "0,0,224,116") << whole;
        EXPECT_EQ(sources[top + 5 * cell], "0,0,0,0") << whole;
        EXPECT_EQ(sources.size(), 7) << whole;
    }
}

// Whatever a caller passes in the opacity's place asks for the dim, at full opacity; the stage's symbols are dimmed when
// asked with any value, so that the unqueued stills show at half brightness and a queued still at full.
TEST(QIM182SymbolDrawing, AnyValueInTheOpacitysPlaceDims) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[1][1]);
    const std::string sprite = Cat("Main.sprite \"", name, "\"");
    play.trace.clear();
    for (const double value : {0.0, 0.4, 1.0}) EXPECT_FALSE(game.Symbol->Draw(1, 1, name, std::nullopt, value)) << value;
    game.Symbol->Draw(1, 1, name);
    EXPECT_EQ(play.Lines({sprite, " 1,0.5,0.5,0.5 "}).size(), 3);
    EXPECT_EQ(play.Lines({sprite}).size(), 4);

    SymbolMatrixOf(game).Queue(1, 1, {.Static = name});
    const auto stills = [&play](std::string_view colour) { return play.Lines({"Main.sprite \"", colour}).size(); };
    for (const std::optional<double> dim : {std::optional<double>(), std::optional<double>(1.0)}) {
        play.trace.clear();
        (*game.MainUtility->DrawSymbols)(dim);
        const std::size_t shown = stills(" ");
        ASSERT_GT(shown, 1);
        EXPECT_EQ(stills(" 1,0.5,0.5,0.5 "), dim ? shown - 1 : 0) << dim.has_value();
    }
}

int plainDraws = 0, dimmedDraws = 0;

void CountDraws(Previous<&DrawSymbols::exec> previous, DrawSymbols& self, std::optional<double> dim) {
    ++(dim ? dimmedDraws : plainDraws);
    previous(self, dim);
}

// The bell, animate and the win cycle draw the stage's symbols through its member, a later layer's included: the bell
// and a win cycle drawing an award with the dim, animate with it where the layout's SHOW_DIM asks and plainly otherwise.
TEST(QIM182SymbolDrawing, TheStatesDrawThroughTheStagesMember) {
    struct Case {
        std::string_view gaffe, state, layout;
        bool dimmed;
    };
    for (const Case& c : {Case{"anticipation-chain", "Main:bell", "", true}, Case{"ways-win", "Main:animate", "", false},
                          Case{"ways-win", "Main:animate", "[layout.PRESENTATION.ANIMATE]\nSHOW_DIM = \"TRUE\"\n", true},
                          Case{"ways-win", "Main:winCycle", "", true}}) {
        Play play(PackConfig("game-QIM182", std::string(c.layout)));
        ASSERT_TRUE(play.Until("Main:idle"));
        Ref<DrawSymbols>& draw = play.game().MainUtility->DrawSymbols;
        draw = extendWithId(draw, "test.CountDraws");
        draw->exec.Wrap(CountDraws);
        ASSERT_TRUE(SpinInto(play, c.gaffe, c.state));
        plainDraws = dimmedDraws = 0;
        play.trace.clear();
        play.session.Step();
        const std::string seen = Cat(c.state, c.layout);
        ASSERT_EQ(play.session.StateName(), c.state) << seen;
        EXPECT_EQ(c.dimmed ? dimmedDraws : plainDraws, 1) << seen;
        EXPECT_EQ(c.dimmed ? plainDraws : dimmedDraws, 0) << seen;
        EXPECT_FALSE(play.Lines({"Main.movie \""}).empty()) << seen;
    }
    // The free spins' drawing is the bonus copy of the stage's, which draws the queued movies too.
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "broken-chain", "Bonus:animate", 40000));
    play.trace.clear();
    play.session.Step();
    EXPECT_FALSE(play.Lines({"Bonus.movie \"M1\""}).empty());
}

// From the bell's first frame the fade covers the reels at full strength, the bonus symbols loop their smart loop and the
// other symbols show at half brightness.
TEST(QIM182Bell, TheReelFadeDimsEverySymbolButTheBonusOnes) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "anticipation-chain", "Main:bell"));
    play.trace.clear();
    play.session.Step();
    EXPECT_EQ(play.Lines({"Main.sprite \"ReelFade\" 160 60 -15 1 1 - "}).size(), 1);
    EXPECT_EQ(play.Lines({"Main.movie \"B1Loop\""}).size(), 4);
    EXPECT_THAT(play.Lines({"Main.sprite \"B1\""}), IsEmpty());
    EXPECT_EQ(play.Lines({"Main.sprite", " 1,0.5,0.5,0.5 "}).size(), 19 - 4);
}

// While an award is drawn the fade covers the reels and only the winning cells play at full brightness; once every award
// was shown the symbols are plain.
TEST(QIM182WinCycle, OnlyTheWinningCellsShowBright) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "ways-win", "Main:winCycle"));
    play.trace.clear();
    play.session.Step();
    EXPECT_EQ(play.Lines({"Main.sprite \"ReelFade\""}).size(), 1);
    EXPECT_FALSE(play.Lines({"Main.movie \"M1\""}).empty());
    EXPECT_FALSE(play.Lines({"Main.sprite", " 1,0.5,0.5,0.5 "}).empty());
    play.game().Utility().allAwardsShown = true;
    play.game().MainUtility->CurrentAward = 99;
    play.trace.clear();
    play.session.Step();
    EXPECT_THAT(play.Lines({"Main.sprite \"ReelFade\""}), IsEmpty());
    EXPECT_THAT(play.Lines({"Main.sprite", " 1,0.5,0.5,0.5 "}), IsEmpty());
}

// The loop's idle limit is the layout's number with its fraction; zeroing the credits silences the loop and forgets its place.
TEST(QIM182ReelSpinSound, TheIdleLimitKeepsItsFractionAndZeroingTheCreditsSilencesIt) {
    Play play(PackConfig("game-QIM182", "[layout.SPINNER]\nREELSPIN_SOUND_TIME = \"1.5\"\n"));
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    ExtendedReelSpin& loop = game.MainUtility->Ext<ExtendedReelSpin>();
    loop.reelSpinSoundPlaying = true;
    loop.timeSinceReelSpin = game.Now() - 1.4;
    loop.checkToStopReelSpin(game);
    EXPECT_FALSE(loop.reelSpinFading);
    loop.timeSinceReelSpin = game.Now() - 1.6;
    loop.checkToStopReelSpin(game);
    EXPECT_TRUE(loop.reelSpinFading);
    loop.reelSpinFading = false;
    loop.reelSpinSoundPlaying = true;
    loop.reelSoundPosition = 300;
    play.trace.clear();
    game.MainUtility->CreditsToZero();
    EXPECT_FALSE(loop.reelSpinSoundPlaying);
    EXPECT_FALSE(loop.reelSoundPosition);
    EXPECT_FALSE(play.Lines({"StopSound \"ExtendedReelSpin\""}).empty());
}

// The intro of sixteen spins reads eight times two, sixteen in all; the return from the bonus loops the layout's return
// movie on the bonus symbols for as long as the transition out plays.
TEST(QIM182Bonus, TheIntroCountsCombinationsAndTheReturnLoopsItsMovie) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(SpinInto(play, "anticipation-chain", "Bonus:freeSpinMeterRollup"));
    for (const std::string_view text : {"\"FreeSpin\" \"8\"", "\"InitialCombination\" \"2\"", "\"TotalFreeSpins\" \"16\""})
        EXPECT_FALSE(play.Lines({text}).empty()) << text;
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 400000));
    play.trace.clear();
    ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle"));
    EXPECT_FALSE(play.Lines({"Main.movie \"B1Loop\""}).empty());
}

// The bonus act that each writing of the free-game counter saw.
std::vector<int> actsAtCounter;
void RecordCounter(SystemTextUpdate& self) {
    actsAtCounter.push_back(self.game.BonusUtility->CurrentAct);
}

// The bonus stage's start writes the free-game counter first, before the rest of the start goes back to the first act.
TEST(QIM182Bonus, TheStartWritesTheCounterBeforeTheRestOfTheStart) {
    Play play(PackConfig("game-QIM182"));
    Game& game = play.game();
    game.SystemText->Update->FGCounter = RecordCounter;
    actsAtCounter.clear();
    game.BonusUtility->CurrentAct = 7;
    game.BonusUtility->OnStageStart();
    EXPECT_EQ(game.BonusUtility->CurrentAct, 1);
    EXPECT_EQ(actsAtCounter, std::vector<int>{7});
}

// The intro's swap into the bonus empties the queued cells: nothing queued on the main reels is drawn on the free spins'.
TEST(QIM182Bonus, TheSwapIntoTheFreeSpinsEmptiesTheQueuedCells) {
    Play play(PackConfig("game-QIM182"));
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    SymbolMatrix& matrix = SymbolMatrixOf(game);
    matrix.Queue(2, 3, {.Movie = "Queued"});
    game.TransitionStates["TransitionIntro"]->As<TransitionState>().SwapStages();
    EXPECT_EQ(matrix.animationsToPlay.size(), 5);
    EXPECT_EQ(matrix.Find(2, 3), nullptr);
}

}  // namespace
}  // namespace rw::test
