#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "families/QIM205/QIM205.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

std::vector<int> Frames(const Play& play, std::string_view text) {
    std::vector<int> frames;
    for (const std::string& line : play.Lines({text})) frames.push_back(std::stoi(line));
    return frames;
}

// HP2 on both deciding cells: five effects in reel order, each with its sound, the banner counting 2 to 5, the small frame;
// then the award parsing presents the capture with "Scatter" variants.
TEST(QIM205Roads, ACaptureLightsItsCellsOneAfterAnother) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    play.Start("capture");
    ASSERT_TRUE(play.Until("Main:Capture"));
    EXPECT_TRUE(CaptureFlagsOf(play.game()).Capture);
    EXPECT_FALSE(CaptureFlagsOf(play.game()).AllScatter);
    EXPECT_FALSE(CaptureFlagsOf(play.game()).WildScatter);
    EXPECT_EQ(CaptureOf(*play.game().MainUtility).captureMajor, "HP2");
    const int start = play.session.frame;
    std::vector<int> counts;
    while (play.session.StateName() == "Main:Capture" && play.session.frame < start + 2000) {
        play.session.Step();
        const int count = play.game().BannerManager->WIN_BANNER_QTY;
        if (counts.empty() ? count > 0 : count != counts.back()) counts.push_back(count);
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(Frames(play, "PlaySound \"ScatterSymbolFX\"").size(), 5);
    EXPECT_EQ(Count(play, "PlaySound \"CaptureFrameSmall\""), 1);
    const int fx1 = play.FrameOf("movie \"CaptureFX2\""), fx5 = play.FrameOf("movie \"CaptureFX14\"");
    EXPECT_GT(fx1, 0);
    EXPECT_GT(fx5, fx1);
    ASSERT_TRUE(play.Until("Main:animate"));
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_GT(Count(play, "movie \"HP2Scatter\""), 0);
    EXPECT_EQ(Count(play, "PlaySound \"HP2Scatter\""), 1);
}

// Ten times the bet plays the large frame.
TEST(QIM205Roads, TenTimesTheBetPlaysTheLargeFrame) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture-large", "Main:Capture"));
    EXPECT_EQ(Count(play, "PlaySound \"CaptureFrameLarge\""), 1);
    EXPECT_EQ(Count(play, "PlaySound \"CaptureFrameSmall\""), 0);
}

// A wild and HP4: the shared cell lights once, the whole capture's banner holds with no count, every award sounds
// "WD1Scatter".
TEST(QIM205Roads, AWildAndAMajorCaptureAsAWhole) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture-wild", "Main:Capture"));
    EXPECT_TRUE(CaptureFlagsOf(play.game()).WildScatter);
    EXPECT_EQ(CaptureOf(*play.game().MainUtility).captureMajor, "HP4");
    ASSERT_TRUE(play.Until("Main:animate"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_EQ(Frames(play, "PlaySound \"ScatterSymbolFX\"").size(), 4) << "four cells, one shared";
    EXPECT_EQ(Count(play, "movie \"BannerFX\""), 0);
    EXPECT_GT(Count(play, "\"AllWinBanner\""), 0);
    EXPECT_EQ(Count(play, "PlaySound \"WD1Scatter\""), 1);
}

// Two wilds: "AllScatter", no major.
TEST(QIM205Roads, TwoWildsSoundAllScatter) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture-wilds", "Main:Capture"));
    EXPECT_TRUE(CaptureFlagsOf(play.game()).AllScatter);
    EXPECT_EQ(CaptureOf(*play.game().MainUtility).captureMajor, "");
    ASSERT_TRUE(play.Until("Main:animate"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_EQ(Count(play, "PlaySound \"AllScatter\""), 1);
    EXPECT_GT(Count(play, "movie \"WD1Scatter\""), 0);
}

// A capture without a capture award lights nothing, and the frame movie alone ends the state, without the space key.
TEST(QIM205Roads, ACaptureWithoutAwardsEndsWithItsFrame) {
    Play play(PackConfig("family-QIM205"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("capture-no-award", "Main:Capture"));
    ASSERT_TRUE(play.Until("Main:winCycle", 600));
    EXPECT_EQ(Frames(play, "PlaySound \"ScatterSymbolFX\"").size(), 1);
}

// The first capture award names the banner even where it has no symbol; a second one makes it the whole capture's.
TEST(QIM205Roads, ASecondCaptureAwardHoldsTheWholeCapturesBanner) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture", "Main:Capture"));
    Game& game = play.game();
    CaptureState& capture = *game.MainStates.Slot<CaptureState>("Capture");
    List<host::Award>& awards = game.CurrentAct().awards;
    host::Award typeless;
    typeless.involved = {{.reel = 0, .segment = 0}};
    List<host::Award> withTypeless{typeless};
    for (const host::Award& award : awards) withTypeless.push_back(award);
    awards = withTypeless;
    capture.OnStateStart(nullptr);
    EXPECT_EQ(capture.bannerType, "All");
    awards.resize(1);
    capture.OnStateStart(nullptr);
    EXPECT_EQ(capture.bannerType, "");
}

// A layer beneath the family that rewinds the win cycle's movies its own way: the family's rewinding takes its place.
struct BeneathRewinds {
    int calls = 0;
};
void CountRewinds(CycleAward& self, WinCycle&, int) {
    ++self.game.Ext<BeneathRewinds>().calls;
}
void RewindBeneath(Game& game) {
    game.MainStates.winCycle->CycleAward->RewindMovies = CountRewinds;
}
const Module beneath{"features/QIM205BENEATH", "MainStates/MainWinCycle", RewindBeneath};

// As the award changes, the previous award's "Scatter" movies are rewound, those of its own lookup, and nothing beneath
// the family rewinds in their place.
TEST(QIM205Roads, TheWinCycleRewindsThePreviousAwardsScatterMoviesInPlaceOfAnEarlierLayers) {
    Play play(PackConfig("family-QIM205", "layers = [\"common\", \"features/QIM205BENEATH\", \"families/QIM205\"]\n"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture-wild", "Main:winCycle"));
    Game& game = play.game();
    WinCycle& cycle = *game.MainStates.winCycle;
    Surface& movies = SymbolSurface(game);
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    ASSERT_EQ(game.Utility().CurrentAward, 1);
    ASSERT_GT(movies.GetMovieTime("HP4Scatter"), 0);
    ASSERT_GT(movies.GetMovieTime("WD1Scatter"), 0);
    cycle.CycleAward->RewindMovies(cycle, 1);
    EXPECT_GT(movies.GetMovieTime("HP4Scatter"), 0) << "the award shown is not rewound";
    game.Utility().CurrentAward = 2;
    cycle.CycleAward->RewindMovies(cycle, 1);
    EXPECT_EQ(game.Ext<BeneathRewinds>().calls, 0);
    EXPECT_EQ(movies.GetMovieTime("HP4Scatter"), 0);
    EXPECT_EQ(movies.GetMovieTime("WD1Scatter"), 0);
}

// In the win cycle an award without paylines plays the "Scatter" movies of its cells, but a bonus symbol's cell keeps its
// own; a payline award plays the plain movies.
TEST(QIM205Roads, AnAwardWithoutPaylinesCyclesScatterMoviesExceptOnBonusSymbols) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    ASSERT_TRUE(play.Enter("capture-bonus", "Main:bell"));
    Game& game = play.game();
    WinCycle& cycle = *game.MainStates.winCycle;
    host::Award scatter = game.CurrentAct().awards[1], line = scatter;
    line.paylines = {1};
    ASSERT_EQ(game.MainUtility->VisibleSymbols[1][3], game.Stage->GetBonusSymbol());
    const std::optional<std::string> bonus = WinCycleMovieFor(game, cycle, 1, 3, &line);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(WinCycleMovieFor(game, cycle, 1, 3, &scatter), bonus);
    EXPECT_EQ(WinCycleMovieFor(game, cycle, 1, 2, &scatter), "HP2Scatter");
    EXPECT_EQ(WinCycleMovieFor(game, cycle, 1, 2, &line), "HP2");
}

// As the main stage starts, a playing underscore fades in over the layout's 1.5 seconds; a silent one stays silent, whatever
// the layout's switch to start it says.
TEST(QIM205Roads, TheMainStagesStartFadesInThePlayingUnderscoreAndStartsNoSilentOne) {
    Play play(PackConfig("family-QIM205", "[assets.sounds]\nUnderscore = 30\n[layout.SOUND]\nSTART_BASE_UNDERSCORE_ON_START = \"TRUE\"\n"),
              "PROTOTYPE/VRX");
    Game& game = play.game();
    const std::string& music = game.UnderscoreMusic->Name;
    ASSERT_TRUE(play.Until("Main:idle"));
    game.Event->Trigger("UnderScoreMusic:Stop");
    game.Event->Trigger("OnStageStart:Main");
    for (int frame = 0; frame < 10; ++frame) play.session.Step();
    EXPECT_FALSE(game.MainStage->IsSoundPlaying(music));

    game.Event->Trigger("UnderScoreMusic:Start");
    ASSERT_TRUE(game.MainStage->IsSoundPlaying(music));
    game.UnderscoreMusic->SetUnderscoreVolume(0);
    play.trace.clear();
    game.Event->Trigger("OnStageStart:Main");
    for (int frame = 0; frame < 120; ++frame) play.session.Step();
    const std::vector<std::string> volumes = play.Lines({"SetVoiceVolume"});
    ASSERT_GT(volumes.size(), 60u) << "a step each frame for 1.5 seconds";
    const auto volume = [](const std::string& line) { return std::stod(line.substr(line.rfind(' ') + 1)); };
    EXPECT_NEAR(volume(volumes[45]), 0.5, 0.02) << "half way after 0.75 seconds";
    EXPECT_EQ(volume(volumes.back()), 1);
}

// After the free games a bonus symbol shows its textless look where the return has no movie of its own, or nothing where the
// stage lacks that too; the other cells play the main win cycle's movies.
TEST(QIM205Roads, TheReturnWinCycleShowsTheBonusSymbolsTextless) {
    for (const bool textless : {true, false}) {
        Play play(PackConfig("family-QIM205", textless ? "[assets.movies]\nBO1NoText = [224, 224, 1]\n" : ""), "TABLET/VRX");
        play.Start("capture-bonus");
        ASSERT_TRUE(play.Until("Main:returnFromBonusWinCycle", 60000));
        Game& game = play.game();
        game.MainStates.returnFromBonus->BonusMovie.clear();
        WinCycle& cycle = *game.MainStates.returnFromBonusWinCycle;
        const int bonus = game.Stage->GetBonusSymbol();
        std::optional<std::pair<int, int>> bonusCell, otherCell;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                (game.MainUtility->VisibleSymbols[reel][segment] == bonus ? bonusCell : otherCell) = std::pair(reel, segment);
        ASSERT_TRUE(bonusCell && otherCell);
        EXPECT_EQ(cycle.GetMovieForPosition(bonusCell->first, bonusCell->second),
                  textless ? std::optional<std::string>("BO1NoText") : std::nullopt);
        EXPECT_EQ(cycle.GetMovieForPosition(otherCell->first, otherCell->second),
                  game.MainStates.winCycle->GetMovieForPosition(otherCell->first, otherCell->second));
    }
}

// The free games capture with their own state; without capture awards its frame alone ends it, and the free games go on.
TEST(QIM205Roads, TheFreeGamesCaptureWithTheirOwnState) {
    Play play(PackConfig("family-QIM205"), "TABLET/VRX");
    play.Start("capture-free-games");
    ASSERT_TRUE(play.Until("Bonus:Capture", 60000));
    EXPECT_EQ(CaptureOf(*play.game().BonusUtility).captureMajor, "HP2");
    ASSERT_TRUE(play.Until("Bonus:spin", 600));
}

// The free games present their wins with the framework's parsing, animation and win cycle: a capture there plays the plain
// movies and sounds, their win cycle holds the win banner of each award's symbol through the family's rule, and their
// render draws no capture boxes.
TEST(QIM205Roads, TheFreeGamesPresentTheirWinsAsTheFrameworkDoes) {
    Play play(
        PackConfig("family-QIM205", "[gaffes.free-games-lines]\nstops = [9, 9, 9, 6, 6]\nbonus = [[0, 0, 0, 0, 0], [6, 6, 6, 6, 6]]\n"),
        "PROTOTYPE/VRX");
    Game& game = play.game();
    play.Start("free-games-lines");
    ASSERT_TRUE(play.Until("Bonus:spin", 60000));
    EXPECT_GT(Count(play, "Main.sprite \"Left\""), 0);
    const int layer = game.Layer("SymbolAnimation");
    play.trace.clear();
    ASSERT_TRUE(play.Until("Bonus:animate"));
    ASSERT_TRUE(CaptureFlagsOf(game).Capture);
    ASSERT_EQ(CaptureOf(*game.BonusUtility).captureMajor, "HP1");
    play.session.Step();
    EXPECT_EQ(game.Layer("SymbolAnimation"), layer) << "no swap to the intro's layer";
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    for (int frame = 0; frame < 5; ++frame) play.session.Step();
    EXPECT_GT(Count(play, "movie \"HP1\""), 0);
    EXPECT_EQ(Count(play, "Scatter\""), 0) << "no \"Scatter\" movie or sound";
    host::Award scatter = *game.CurrentAward();
    scatter.paylines.clear();
    const host::Cell cell = scatter.involved[1];
    EXPECT_EQ(WinCycleMovieFor(game, *game.BonusStates.winCycle, cell.reel + 1, cell.segment + 1, &scatter), "HP1")
        << "nor for an award without paylines";
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "HP1WinBanner");
    EXPECT_GT(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(Count(play, "Bonus.sprite \"Left\""), 0);
}

// With a free-games trigger the bell comes first, then the capture, then the animation.
TEST(QIM205Roads, WithAFreeGamesTriggerTheBellComesFirst) {
    Play play(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    play.Start("capture-bonus");
    ASSERT_TRUE(play.Until("Main:animate"));
    const std::vector<std::string> states = play.States();
    const auto bell = std::find(states.begin(), states.end(), "Main:bell");
    ASSERT_NE(bell, states.end());
    EXPECT_EQ(*(bell + 1), "Main:Capture");
    EXPECT_EQ(*(bell + 2), "Main:animate");
}

// Reel 1 on the wild and reel 5 on HP3 tease on both sides, and the spin waits for both smart movies; HP2 against HP3 teases
// on the left alone, the right box drawn throughout.
TEST(QIM205Roads, TheDecidingReelsTease) {
    Play both(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    both.Round("tease-both");
    EXPECT_EQ(Count(both, "PlaySound \"WD1Left\""), 1);
    EXPECT_EQ(Count(both, "PlaySound \"HP3Right\""), 1);
    const std::vector<int> right = Frames(both, "movie \"CaptureFrameSmart5\"");
    ASSERT_FALSE(right.empty());
    EXPECT_GT(Frames(both, "state Main:idle").back(), right.back()) << "the spin waits for the longer movie";

    Play left(PackConfig("family-QIM205"), "PROTOTYPE/VRX");
    left.Round("tease-left");
    EXPECT_EQ(Count(left, "PlaySound \"HP2Left\""), 1);
    EXPECT_EQ(Count(left, "Right\""), Count(left, "sprite \"Right\""));
    EXPECT_EQ(Count(left, "movie \"CaptureFrameSmart5\""), 0);
}

}  // namespace
}  // namespace rw::test
