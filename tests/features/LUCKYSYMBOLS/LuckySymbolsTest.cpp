#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/MainStates/Idle.h"
#include "common/MainStates/Spin.h"
#include "common/MainStates/WinCycle.h"
#include "features/LUCKYSYMBOLS/LuckySymbols.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The number of the trace lines that hold every one of these texts.
int Count(const Play& play, std::initializer_list<std::string_view> texts) {
    return static_cast<int>(play.Lines(texts).size());
}

// The alpha of a traced movie draw ("<frame> <time> draw Main.movie "name" x y layer sx sy colour ..."), or none without a colour.
std::optional<double> AlphaOf(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    for (int field = 0; field <= 10; ++field) words >> word;
    if (word == "-") return std::nullopt;
    return std::stod(word);
}

TEST(LuckySettings, RowsTouchAndEveryCalculationStartsFromEmptyTables) {
    Play play(PackConfig("luckysymbols", R"(
[layout.SYMBOL]
WIDTH = "150"
HEIGHT = "150"
[layout.DIVIDER]
WIDTH = "10"
HEIGHT = "30"
[layout.REELS_TOP_LEFT]
X = "100"
Y = "50"
[layout.LUCKY_SCALE]
X = "0.5"
Y = "0.75"
[layout.MULTIPLIER_NUM_OFFSET]
X = "12"
Y = "-4"
)"));
    Game& game = play.game();
    Settings& settings = ActiveSettings(game);
    EXPECT_EQ(settings.Cell(2, 3).x, 260);
    EXPECT_EQ(settings.Cell(2, 3).y, 350);
    EXPECT_EQ(settings.dividerY[3], 350);
    EXPECT_EQ(settings.dividerHeight, 0);
    EXPECT_FALSE(settings.animationsShouldScale);
    EXPECT_EQ(settings.banner->x, 120);
    EXPECT_EQ(settings.transitionOffset.y, -124);
    const LuckySettings& lucky = LuckySettingsOf(game);
    EXPECT_EQ(lucky.luckySymbolScale, (Point{0.5, 0.75}));
    EXPECT_EQ(lucky.multiplierNumOffset, (Point{12, -4}));
    EXPECT_EQ(lucky.multiplierAnimOffset, (Point{0, 0}));

    settings.CalculateSettings(List<int>{3, 3}, "Main");
    EXPECT_THAT(settings.reel, SizeIs(2));
    EXPECT_THAT(settings.dividerX, SizeIs(2));
    EXPECT_THAT(settings.dividerY, SizeIs(3));
}

TEST(LuckySymbols, TheLuckyTestTakesTheActsSymbolOrAllOfOneToFour) {
    Play play(PackConfig("luckysymbols"));
    Game& game = play.game();
    // Before the first result nothing is lucky.
    EXPECT_FALSE(Lucky(game).CheckLucky(1, 1, 3).has_value());
    play.Round("no-win");
    LuckyAct& act = game.CurrentAct().Ext<LuckyAct>();
    struct Case {
        int affected, symbol;
        bool lucky;
    };
    for (const Case c : {Case{3, 3, true}, {3, 2, false}, {3, 0, false}, {5, 1, true}, {5, 4, true}, {5, 0, false}, {5, 5, false}}) {
        act.affectedType = c.affected;
        EXPECT_EQ(Lucky(game).CheckLucky(1, 1, c.symbol), c.lucky) << c.affected << " " << c.symbol;
    }
    // Without a symbol, the cell's: reel 2 of the no-win window shows M4 on its third row.
    act.affectedType = 4;
    EXPECT_TRUE(IsLucky(game, 2, 3));
    EXPECT_FALSE(IsLucky(game, 2, 1));
}

TEST(LuckySymbols, TheBannerNamesTheLuckySymbolAndTheMultiplierAndTwoLuckyValuesMakeTheActAllLucky) {
    Play play(PackConfig("luckysymbols"));
    play.Start("all-lucky");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    Game& game = play.game();
    // The wait for the spin drew the act's banner first, so the spinner start already found it all lucky.
    EXPECT_LT(play.FrameOf("draw Main.sprite \"AllLucky\""), play.FrameOf("PlaySound \"LuckyAllReel\""));
    EXPECT_THAT(play.Lines({"PlaySound \"LuckyAllReel\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"LuckyM2\""}), IsEmpty());
    EXPECT_EQ(*game.CurrentAct().Ext<LuckyAct>().affectedType, AllLucky);
    EXPECT_THAT(play.Lines({"draw Main.sprite \"AllLucky\" 1 1 70"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"2xBanner\" 0 0 70"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.sprite \"LuckyM"}), IsEmpty());
    // The cycled banners are no longer drawn.
    EXPECT_THAT(play.Lines({"draw Main.sprite \"LogoBanner\""}), IsEmpty());

    Play single(PackConfig("luckysymbols"));
    single.Start("big-win");
    ASSERT_TRUE(single.Until("Main:winCycle"));
    EXPECT_THAT(single.Lines({"draw Main.sprite \"LuckyM1\" 1 1 70"}), Not(IsEmpty()));
    EXPECT_THAT(single.Lines({"draw Main.sprite \"3xBanner\" 0 0 70"}), Not(IsEmpty()));
}

TEST(LuckySymbols, EveryLuckySymbolOnTheSpinningReelsCarriesItsBorderCutAtTheWindow) {
    Play play(PackConfig("luckysymbols"));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    Game& game = play.game();
    const int symbols = game.Layer("SymbolStatic");
    // M2 is lucky; the border is one layer above the symbols and never drawn where no M2 is.
    const std::vector<std::string> borders = play.Lines({"draw Main.movie \"LuckyAnticipationLoop\"", Cat(" ", symbols + 1, " 1 1 ")});
    ASSERT_THAT(borders, Not(IsEmpty()));
    for (const std::string& line : borders) {
        std::istringstream words(line.substr(line.find("\"LuckyAnticipationLoop\"") + 24));
        double x = 0;
        words >> x;
        // Reels 3 and 5 hold the window's M2; others pass it in the strips as they spin.
        EXPECT_GE(x, 160) << line;
    }
    // A border over a symbol that hangs above the window is cut: some draws carry a source rectangle.
    EXPECT_THAT(play.Lines({"draw Main.movie \"LuckyAnticipationLoop\"", " 1 1 - 0,", ",224,168 -"}), Not(IsEmpty()));
    // The bonus symbols play the one smart loop in place of their sprite.
    EXPECT_THAT(play.Lines({"draw Main.sprite \"B1\""}), IsEmpty());
}

TEST(LuckySymbols, ARunOfLuckySymbolsFromTheFirstReelSoundsOncePerMatchUntilAReelBreaksIt) {
    // Reel 3 shows no M1: the run ends there, though reels 4 and 5 show three each.
    Play play(PackConfig("luckysymbols", R"(
[gaffes.broken-run]
stops = [0, 0, 6, 0, 0]
lucky = 1
multiplier = 2
)"));
    play.Round("broken-run");
    EXPECT_EQ(Count(play, {"PlaySound \"LuckySmartSound1\""}), 3);
    // Each of reel 2's three M1 matches each of the three entries of the run.
    EXPECT_EQ(Count(play, {"PlaySound \"LuckySmartSound2\""}), 9);
    EXPECT_EQ(Count(play, {"PlaySound \"LuckySmartSound3\""}), 0);
    EXPECT_EQ(Count(play, {"PlaySound \"LuckySmartSound4\""}), 0);
    EXPECT_EQ(Count(play, {"PlaySound \"LuckySmartSound5\""}), 0);
    EXPECT_THAT(play.Lines({"PlaySound \"LuckyM1\""}), SizeIs(1));
}

TEST(LuckySymbols, TheArmedReelAnticipatesAloneAndTheHeldReelsLandOnTheActsStopsOnceItLandsWithoutAScatter) {
    Play play(PackConfig("luckysymbols"));
    play.Round("anticipation");
    Game& game = play.game();
    EXPECT_THAT(play.Lines({"event AnticipationTriggered"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"console *****Aniticipation triggered on reel 2"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"Anticipation\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"event AnticipationCancelled"}), SizeIs(1));
    EXPECT_LT(play.FrameOf("event AnticipationTriggered"), play.FrameOf("event AnticipationCancelled"));
    // The released reels rest on the act's picture.
    for (int reel = 1; reel <= 5; ++reel)
        for (int row = 1; row <= 4; ++row)
            EXPECT_EQ(game.MainUtility->VisibleSymbols[reel][row], game.Stage->GetReelPicture(1, reel, row)) << reel << " " << row;

    // Slammed, the armed reel starts no anticipation.
    Play slammed(PackConfig("luckysymbols"));
    slammed.Start("anticipation");
    for (int frame = 0; frame < 5; ++frame) slammed.session.Step();
    slammed.Press();
    slammed.Round("", 2000);
    EXPECT_THAT(slammed.Lines({"event AnticipationTriggered"}), IsEmpty());
}

TEST(LuckyWin, AWinningLuckySymbolShowsTheMultiplierAndItsLoopSoundFadesOutAfterTheRollup) {
    Play play(PackConfig("luckysymbols"));
    play.Start("big-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    play.session.Step();
    const int animate = play.FrameOf("state Main:animate");
    EXPECT_THAT(play.Lines({"PlaySound \"3xMultiplierIntro\""}), SizeIs(1));
    // On the state's first frame, which the trace dates from the frame that chose it.
    EXPECT_EQ(play.FrameOf("PlaySound \"3xMultiplierIntro\""), animate + 1);
    // Over each winning M1: the number's intro on depth 7 at the number offset, the lucky win movie on depth 6 at the cell.
    EXPECT_THAT(play.Lines({"draw Main.movie \"3xMultIntro\" 304 93 7 1 1"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw Main.movie \"LuckyWinIntro\" 160 85 6 1 1"}), Not(IsEmpty()));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    // Without the zoom, the win cycle keeps the border (depth 5) and the number loop (depth 6) over the animating cells.
    const int cycle = play.FrameOf("state Main:winCycle");
    const auto inCycle = [&](std::initializer_list<std::string_view> texts) {
        const std::vector<std::string> lines = play.Lines(texts);
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return std::stoi(line) > cycle; });
    };
    EXPECT_EQ(inCycle({"draw Main.movie \"LuckyAnticipationLoop\" 160 85 5 1 1"}), 1);
    EXPECT_EQ(inCycle({"draw Main.movie \"3xMultLoop\" 304 93 6 1 1"}), 1);
    Game& game = play.game();
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    ASSERT_EQ(play.session.StateName(), "Main:winCycle");
    // The loop starts once the roll-up has ended, at full volume, and stops after three seconds of fading.
    const std::vector<std::string> started = play.Lines({"PlaySound \"3xMultiplierLoop\" loop"});
    ASSERT_THAT(started, SizeIs(1));
    const std::vector<std::string> stopped = play.Lines({"StopSound \"3xMultiplierLoop\""});

    ASSERT_THAT(stopped, Not(IsEmpty()));
    const double start = std::stod(started[0].substr(started[0].find(' ') + 1));
    const double stop = std::stod(stopped[0].substr(stopped[0].find(' ') + 1));
    EXPECT_NEAR(stop - start, 3, 0.05);
    EXPECT_EQ(Lucky(game).MultiplierName, "3xMultiplierLoop");
}

TEST(LuckyWin, ASpinWithoutAwardsEndsWithTheOutroAndTheBordersFadeInTheFirstSecondOfIdle) {
    Play play(PackConfig("luckysymbols"));
    play.Round("no-win");
    for (int frame = 0; frame < 90; ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"PlaySound \"LuckyAnticipationOutro\""}), SizeIs(1));
    // In idle the three M4 borders fade on depth 5.
    const int idle = std::stoi(play.Lines({"state Main:idle"}).back());
    std::vector<double> alphas;
    for (const std::string& line : play.Lines({"draw Main.movie \"LuckyAnticipationLoop\"", " 5 1 1 "}))
        if (std::stoi(line) >= idle)
            if (const std::optional<double> alpha = AlphaOf(line)) alphas.push_back(*alpha);
    ASSERT_GE(alphas.size(), 30u);
    EXPECT_NEAR(alphas.front(), 1, 0.05);
    EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend()));
    EXPECT_GT(alphas.back(), 0);
    EXPECT_EQ(alphas.size() % 3, 0u);
}

// An act without awards ahead of one with awards: its reels' stop finishes it into "spin", which starts again at once for
// the next act, the pack's start included, and that act's awards are parsed once its reels stop.
TEST(LuckyWin, AnActWithoutAwardsSpinsTheNextActAtOnceWithoutLeavingTheSpin) {
    Play play(PackConfig("luckysymbols"));
    Game& game = play.game();
    play.Round("no-win");
    List<host::Act>& acts = game.GameResults["Main"].acts;
    host::Act next = acts[1];
    next.awards.push_back({.win = Money(100), .type = 1, .paylines = {1}, .involved = {{0, 0}, {1, 0}, {2, 0}}, .ofAKindCount = 3});
    acts[1].awards.clear();
    acts.push_back(next);
    StageUtility& utility = *game.MainUtility;
    utility.CurrentAct = 1;
    Spin& spin = *game.MainStates.spin;
    const int restarts = spin.restartsInPlace;
    utility.Ext<LuckyStage>().loopFadeTimer = 5;
    EXPECT_EQ(spin.DetermineNextState(), "spin");
    EXPECT_EQ(spin.restartsInPlace, restarts + 1);
    EXPECT_EQ(utility.CurrentAct, 2);
    EXPECT_EQ(utility.Ext<LuckyStage>().loopFadeTimer, 0);
}

TEST(LuckySymbols, ABonusSymbolPlaysTheSmartLoopEvenWhereTheStageLacksIt) {
    dev::Config config = PackConfig("luckysymbols");
    std::erase_if(config.assets["Main"], [](const config::AssetDecl& asset) { return asset.name == "B1SmartLoop"; });
    Play play(std::move(config));
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:animate"));
    // The missing movie is the host's to leave out; the static does not stand in for it.
    EXPECT_THAT(play.Lines({"draw Main.sprite \"B1\""}), IsEmpty());
}

TEST(LuckySymbols, EveryReelThatLandsAtTheAnticipationSpeedWithoutItsOwnTriggerCancels) {
    // The reels spin at the anticipation speed from the start: each landing without a trigger cancels, armed or not.
    Play play(PackConfig("luckysymbols", "[layout.SPINNER.ANTICIPATION.SYMBOL]\nSPEED = \"1\"\n"));
    play.Round("anticipation");
    EXPECT_THAT(play.Lines({"event AnticipationTriggered"}), SizeIs(1));
    EXPECT_THAT(play.Lines({"event AnticipationCancelled"}), SizeIs(4));
}

TEST(LuckyWin, TheBordersFadeInOneSecondWhateverFadeTimeTheLayoutGives) {
    Play play(PackConfig("luckysymbols", "[layout.OUTLINE_FADE_TIME]\nSECONDS = \"3\"\n"));
    play.Round("no-win");
    for (int frame = 0; frame < 240; ++frame) play.session.Step();
    const int idle = std::stoi(play.Lines({"state Main:idle"}).back());
    std::vector<double> times;
    for (const std::string& line : play.Lines({"draw Main.movie \"LuckyAnticipationLoop\"", " 5 1 1 "}))
        if (std::stoi(line) >= idle && AlphaOf(line)) times.push_back(std::stod(line.substr(line.find(' ') + 1)));
    ASSERT_GE(times.size(), 30u);
    EXPECT_LT(times.back() - times.front(), 1.05);
}

TEST(LuckySymbols, TheBonusIdleFadesTheBordersOverTheSymbolsBeforeItsExitRuleRuns) {
    Play play(PackConfig("luckysymbols"));
    play.Round("no-win");
    Game& game = play.game();
    Idle& idle = *game.BonusStates.idle;
    static double fadeClockAtExit;
    fadeClockAtExit = 0;
    idle.DeriveNextState = [](State& self, std::string_view) -> Ref<State> {
        fadeClockAtExit = Lucky(self.game).FadeTimerStart;
        return nullptr;
    };
    Lucky(game).FadeTimerStart = -1;
    const std::size_t before = play.trace.size();
    idle.exec();
    EXPECT_EQ(fadeClockAtExit, game.Now());
    // The borders come last, over the symbols and the interface.
    ASSERT_GT(play.trace.size(), before);
    EXPECT_THAT(play.trace.back(), HasSubstr("\"LuckyAnticipationLoop\""));
}

TEST(LuckyWin, TheWinCycleDrawsEveryMovieOnItsOwnLayerWhateverTheCallerAsks) {
    Play play(PackConfig("luckysymbols"));
    play.Start("big-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    Game& game = play.game();
    const std::string movie = game.Stage->GetSymbolName(game.MainUtility->VisibleSymbols[1][1]);
    game.MainStates.winCycle->DrawSymbolMovieAtPosition(1, 1, movie, game.Layer("SymbolStatic"));
    const std::vector<std::string> drawn = LastDrawOf(play, "movie", movie);
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn[2], std::to_string(game.Layer("SymbolAnimation")));
}

TEST(LuckySymbols, AnActWithoutItsLuckyFieldsIsAnErrorThatNamesTheField) {
    Play play(PackConfig("luckysymbols", R"(
[gaffes.plain.result]
win = "0"
[[gaffes.plain.result.acts]]
win = "0"
stops = [6, 6, 6, 6, 6]
)"));
    play.Start("plain");
    const std::string error = ErrorWithin(play);
    EXPECT_THAT(error, HasSubstr("affectedType"));
}

TEST(LuckySymbols, PhonesShowTheBezelStillAndTabletsItsMovie) {
    Play phone(PackConfig("luckysymbols"), "SMARTPHONE/VRX");
    phone.session.Step();
    EXPECT_THAT(phone.Lines({"draw Main.sprite \"Bezel\" 0 0 60"}), Not(IsEmpty()));
    EXPECT_THAT(phone.Lines({"draw Main.movie \"Bezel\""}), IsEmpty());
    Play tablet(PackConfig("luckysymbols"), "TABLET/VRX");
    tablet.session.Step();
    EXPECT_THAT(tablet.Lines({"draw Main.movie \"Bezel\" 0 0 60"}), Not(IsEmpty()));
}

}  // namespace
}  // namespace rw::test
