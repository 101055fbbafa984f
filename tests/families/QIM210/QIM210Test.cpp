/*
 * Plays configured rounds of one game family and checks what reaches the frame trace, a text log
 * of draws, sounds and messages whose lines start with a frame number, along with the game's own
 * state. A test enters a named stage and state, or starts a round, steps the session frame by
 * frame, and then searches the trace or reads the banners, spinners and awards. Some tests change
 * the current act or call a state's handler directly to reach one case. Because the trace
 * accumulates, tests clear it before the step or call they want to look at alone. Waiting loops
 * have a frame limit, so a missing event ends the wait instead of hanging the run.
 */
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MetaGame.h"
#include "common/StageUtility.h"
#include "families/QIM210/QIM210.h"
#include "families/QIM210/WildAwards.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so awards, banners or stages changed in one test
// do not reach the next. The reference is bound from play and must stay declared after it, as
// members are initialised in declaration order.
struct QIM210Test : testing::Test {
    Play play{PackConfig("family-QIM210")};
    Game& game = play.game();

    // The x of each "WD1..." movie drawn in the frame, in drawing order.
    std::vector<std::string> WildDrawsOfFrame(int frame, std::string_view movie) const {
        std::vector<std::string> xs;
        // The closing quote is part of the search text, so "WD1" does not also pick up
        // "WD1WinCycle".
        for (const std::string& line : play.Lines({Cat("movie \"", movie, "\"")}))
            if (std::stoi(line) == frame) {
                // The x is the sixth word of the line. The split is on white space, so a movie
                // name with a space in it would shift the count.
                std::istringstream words(line);
                std::string skip, x;
                for (int word = 0; word < 5; ++word) words >> skip;
                words >> x;
                xs.push_back(x);
            }
        return xs;
    }
    // Needs a trace that holds at least one line, since back() on an empty container is undefined.
    // Call it after a step that has drawn something, not straight after a clear.
    int LastFrame() const { return std::stoi(play.trace.back()); }
};

TEST_F(QIM210Test, TheSettingsAreTheSceneKeyedFormOnAWideScreen) {
    Settings& settings = *game.Settings_Definition;
    EXPECT_EQ(std::pair(settings.screen.width, settings.screen.height), std::pair(1366.0, 768.0));
    EXPECT_EQ(settings.backgroundDimensions.at("Main").SrcImageHeight, 512);
    EXPECT_EQ(settings.backgroundDimensions.at("Bonus").SrcImageHeight, 512);
    EXPECT_TRUE(settings.animationsLoop && settings.animationsLayout);
    EXPECT_TRUE(settings.symbolOffsets.empty());
    EXPECT_EQ(settings.FeatureIndicators, -1);
    EXPECT_EQ(settings.symbolStatic, -10) << "layers from LAYER by upper-case keys";
    EXPECT_EQ(settings.transitionOffset.z, 100) << "LAYER.TRANSITION";
    EXPECT_EQ(settings.totalSpins->z, 85) << "LAYER.BONUS";
    // The value placement test counts on this 40: a value drawn at y 200 without further offsets
    // shows at 240.
    EXPECT_EQ(settings.Ext<ScatterTallexSettings>().offsetY, 40);
    EXPECT_EQ(settings.Keys.Number("scatterClip"), 100);
}

TEST_F(QIM210Test, MainStageWildsAnimateLastRightMostFirstAndReportWhetherTheyStillPlay) {
    ASSERT_TRUE(play.Enter("wild-award", "Main:animate"));
    play.session.Step();
    const std::vector<std::string> xs = WildDrawsOfFrame(LastFrame(), "WD1");
    ASSERT_EQ(xs.size(), 3u);
    // The positions are compared as numbers because text would order them wrongly: "96" sorts
    // after "384".
    EXPECT_TRUE(std::stod(xs[0]) > std::stod(xs[1]) && std::stod(xs[1]) > std::stod(xs[2])) << "reel 3, 2, 1";
    Animate& animate = *game.MainStates.animate;
    // The return value tells whether the movie still plays, not whether it was drawn by this call;
    // a wild that is held back must therefore still answer true.
    EXPECT_TRUE(animate.DrawSymbolMovieAtPosition(1, 2, "WD1")) << "held back, still playing";
    // Within the pass, where it is held, it answers as the pass reads the answer: true while the movie plays.
    bool held = false;
    std::size_t drawn = 0;
    // The first callback is the pass during which wilds are held, the second receives the held
    // wilds. One cell is drawn in the pass, so the second has to run once. Both write to locals by
    // reference, and the checks below read them as soon as the call returns.
    QIM210::HoldWildsDuring(
        game, animate.Ext<QIM210::HeldWilds>(), [&] { held = animate.DrawSymbolMovieAtPosition(1, 2, "WD1"); },
        [&](const QIM210::HeldWild&) { ++drawn; });
    EXPECT_TRUE(held) << "held, still playing";
    EXPECT_EQ(drawn, 1u);
    // Stops on leaving the state or after 120 frames, whichever comes first; the same cell must
    // then answer false.
    for (int frame = 0; frame < 120 && play.session.StateName() == "Main:animate"; ++frame) play.session.Step();
    EXPECT_FALSE(animate.DrawSymbolMovieAtPosition(1, 2, "WD1")) << "played to its end";
}

TEST_F(QIM210Test, AWildAwardWithoutWaysHoldsItsBannerThroughTheWinCycleAndLetsGoAtItsEnd) {
    ASSERT_TRUE(play.Enter("wild-award", "Main:winCycle"));
    BannerManager& banners = *game.BannerManager;
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "STAwardedBanner");
    EXPECT_TRUE(banners.frozen);
    EXPECT_FALSE(play.Lines({"draw Main.sprite \"ReelFade\" 160 85 -15"}).empty()) << "the reel fade at the strip's corner";
    // The handler is called directly, not by stepping the session on, so the checks below see what
    // ending the state does by itself.
    game.MainStates.winCycle->OnStateEnd(nullptr);
    EXPECT_FALSE(banners.frozen);
    EXPECT_NE(banners.Current()[banners.currentBanner].tag, "STAwardedBanner");
    // Moving to another banner is not enough, the awarded one must also be disabled. A list that
    // no longer holds the tag passes as well.
    for (const Banner& banner : banners.Current()) EXPECT_FALSE(banner.tag == "STAwardedBanner" && banner.enabled);
}

// On the way back from the free games the awards cycle under whatever banner shows, frozen or not.
TEST_F(QIM210Test, ReturningFromTheBonusTheAwardsLeaveTheBannerAsItIs) {
    ASSERT_TRUE(play.Enter("wild-award", "Main:winCycle"));
    BannerManager& banners = *game.BannerManager;
    WinCycle& winCycle = *game.MainStates.winCycle;
    // Both values are tried because a cycle that always froze the banner, or always released it,
    // would pass with one of them.
    for (const bool frozen : {false, true}) {
        banners.GoTo("LogoBanner", frozen);
        game.Utility().returnFromBonus = true;
        for (const Award& award : game.CurrentAct().awards) winCycle.CycleWinBanner(&award);
        EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "LogoBanner");
        EXPECT_EQ(banners.frozen, frozen);
    }
    // The counter-check: with the flag off, the same awards do take the banner. Without it the
    // loop above would also pass if these awards never touched a banner at all.
    game.Utility().returnFromBonus = false;
    for (const Award& award : game.CurrentAct().awards) winCycle.CycleWinBanner(&award);
    EXPECT_EQ(banners.Current()[banners.currentBanner].tag, "STAwardedBanner") << "the same awards in the main game";
}

// On a ways game the wild award's banner shows from the start of the animation, unless the act goes on to the free games.
TEST_F(QIM210Test, OnAWaysGameAWildAwardWithoutWaysShowsItsBannerAsTheAnimationStarts) {
    ASSERT_TRUE(play.Enter("wild-award", "Main:animate"));
    BannerManager& banners = *game.BannerManager;
    Act& act = game.CurrentAct();
    // Runs the start of the animation for one combination of ways and next stage, and tells
    // whether the awarded banner is both current and frozen. The act is a reference into the game,
    // so the values set here are the ones the state reads.
    const auto shownAtStart = [&](std::map<int, int> ways, std::optional<std::string> next) {
        // Each case must begin from another, unfrozen banner: the first leaves the awarded one
        // showing and frozen, and the later cases would otherwise read that result as their own.
        banners.GoTo("LogoBanner", false);
        banners.frozen = false;
        act.ways = std::move(ways);
        act.nextStageKey = std::move(next);
        game.MainStates.animate->OnStateStart(nullptr);
        return banners.Current()[banners.currentBanner].tag == "STAwardedBanner" && banners.frozen;
    };
    const int wild = 0;
    EXPECT_TRUE(shownAtStart({{wild, 0}}, std::nullopt));
    EXPECT_FALSE(shownAtStart({{wild, 9}}, std::nullopt)) << "the wild has ways";
    // Zero ways as in the first case, so the next stage alone makes the difference.
    EXPECT_FALSE(shownAtStart({{wild, 0}}, "Bonus"));
}

TEST_F(QIM210Test, InTheWinCycleTheWildsPlayTheirWinCycleMovieOverTheAwardsOtherCells) {
    ASSERT_TRUE(play.Enter("wild-and-values", "Main:winCycle"));
    // Draws from before the win cycle would spoil the check below that the plain wild movie was
    // not drawn.
    play.trace.clear();
    for (int frame = 0; frame < 600 && play.Lines({"\"WD1WinCycle\""}).empty(); ++frame) play.session.Step();
    // The loop looks after every step, so the last frame is the first one that shows the win-cycle
    // movie.
    const int frame = LastFrame();
    EXPECT_TRUE(play.Lines({"draw Main.movie \"WD1\""}).empty()) << "the credit-value award came first, without the wilds";
    std::vector<std::string> order;
    // Cutting at the first quote drops the frame number and the draw call, leaving the movie name
    // and its x for the matchers.
    for (const std::string& line : play.trace)
        if (std::stoi(line) == frame && line.find("draw Main.movie") != std::string::npos) order.push_back(line.substr(line.find('"')));
    ASSERT_FALSE(order.empty());
    // ElementsAre also fixes the count: exactly four movies in the frame, in this order, with the
    // wild at x 384 before the one at 160.
    EXPECT_THAT(order, ElementsAre(testing::StartsWith("\"Background\""), testing::StartsWith("\"F5\""),
                                   testing::StartsWith("\"WD1WinCycle\" 384"), testing::StartsWith("\"WD1WinCycle\" 160")))
        << "over the award's other cells, the left-most last";
}

// Between awards the cycle rewinds the movies that the cells name, the wild's own: the win-cycle movie that stands in for it
// goes on from where it was left when its award comes round again.
TEST_F(QIM210Test, TheWildsWinCycleMovieGoesOnWhenItsAwardComesRound) {
    ASSERT_TRUE(play.Enter("wild-and-values", "Main:winCycle"));
    const auto drawn = [&] { return !play.Lines({"\"WD1WinCycle\""}).empty(); };
    double left = 0;
    // Steps until the movie's presence in the newest frame matches the wanted value. The time is
    // read before the clear, while the trace still tells whether the last step drew the movie.
    // When the movie disappears, left thus keeps the time of its last drawn frame, and it stays
    // unchanged while the other award shows.
    const auto stepUntil = [&](bool wanted) {
        for (int frame = 0; frame < 900; ++frame) {
            if (drawn()) left = game.Stage->GetMovieTime("WD1WinCycle");
            play.trace.clear();
            play.session.Step();
            if (drawn() == wanted) return true;
        }
        return false;
    };
    ASSERT_TRUE(stepUntil(true));
    ASSERT_TRUE(stepUntil(false)) << "the credit-value award again";
    // Guards the last check: if left were near zero, a movie that had been rewound would satisfy
    // it too.
    ASSERT_GT(left, 0.1);
    ASSERT_TRUE(stepUntil(true));
    EXPECT_GE(game.Stage->GetMovieTime("WD1WinCycle"), left);
}

TEST_F(QIM210Test, FreeGameWildsShowTheirCellsValuesWhenACreditValueAwardFollows) {
    ASSERT_TRUE(play.Enter("bonus-wilds", "Bonus:animate"));
    // The credit-value award, the larger, comes first: the feature's own drawing applies. After a line award it is the family's.
    List<Award>& awards = game.CurrentAct().awards;
    ASSERT_EQ(awards.size(), 2);
    ASSERT_EQ(awards[1].outcomeType, "ScatterTallex");
    // List counts from 1, so these are the two awards of a list of size 2. The swap has to precede
    // the step, whose draws are the ones examined.
    std::swap(awards[1], awards[2]);
    play.session.Step();
    const int frame = LastFrame();
    std::vector<std::string> wildThenValue;
    for (const std::string& line : play.trace)
        if (std::stoi(line) == frame && (line.find("\"WD1\"") != std::string::npos || line.find("WildScatterNumbers") != std::string::npos))
            wildThenValue.push_back(line.find("\"WD1\"") != std::string::npos ? "wild" : "value");
    // The alternation is the point: drawing all wilds first and the values afterwards would give
    // wild, wild, value, value.
    EXPECT_THAT(wildThenValue, ElementsAre("wild", "value", "wild", "value")) << "bonus order: each wild, then its value";
}

// The value text's placement during a zoom: outward from the middle by the percentage, the middle reel at its own offset.
TEST_F(QIM210Test, AValueMovesOutwardsDuringAZoomUnlessTheZoomOverlapsAndStaysInsideTheReelWindow) {
    ASSERT_TRUE(play.Enter("wild-award", "Main:animate"));
    Animate& animate = *game.MainStates.animate;
    animate.zoomScale = 2;
    ScatterTallexSymbol& symbol = game.Symbol->Ext<ScatterTallexSymbol>();
    struct Case {
        int reel, segment;
        double y, x, shownY;
    };
    // Offsets given 10, 10; the settings add 112, 40 and scale by 0.8; PERCENT_OFFSET 0.1, MIDDLE_REEL_XOFFSET 0.
    for (const Case& each : {Case{1, 1, 200, 220, 248}, Case{5, 3, 200, 224, 252}, Case{3, 1, 200, 212, 248}}) {
        // The draw call takes a reel but no segment, so the cell is recorded here before each
        // call.
        game.Symbol->Ext<QIM210::LastCell>() = {each.reel, each.segment};
        play.trace.clear();
        symbol.DrawScatterNumber("500", each.reel, 100, each.y, std::nullopt, 1, 1, 10, 10);
        const std::vector<std::string> lines = play.Lines({"WildScatterNumbers"});
        ASSERT_EQ(lines.size(), 1u) << each.reel;
        // For reel 1, x is 100 + 112 + 10 * 0.8 = 220 and y is 200 + 40 + 8 = 248. Reel 3 takes
        // the middle offset 0 in x, giving 212, but keeps the 8 in y. Reel 5, segment 3 moves by
        // 12 both ways instead of 8, giving 224 and 252.
        EXPECT_THAT(lines[0], testing::HasSubstr(Cat("\"5.00\" ", NumberText(each.x), " ", NumberText(each.shownY)))) << each.reel;
    }
    // A zoom overlap that the layout sets, to any value but false, takes the offsets given away: only the settings' remain.
    for (const double overlap : {0.0, 1.0}) {
        game.LYT.Set("WINCYCLE.ZOOM.OVERLAP", overlap);
        game.Symbol->Ext<QIM210::LastCell>() = {1, 1};
        play.trace.clear();
        symbol.DrawScatterNumber("500", 1, 100, 200, std::nullopt, 1, 1, 10, 10);
        // Only 100 + 112 = 212 and 200 + 40 = 240 are left; the 8 that the given offsets added on
        // reel 1 is gone. An overlap of 0 counts as set.
        EXPECT_FALSE(play.Lines({"WildScatterNumbers", "\"5.00\" 212 240"}).empty()) << overlap;
    }
    animate.zoomScale.reset();
    play.trace.clear();
    symbol.DrawScatterNumber("500", 1, 100, 10, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    symbol.DrawScatterNumber("", 1, 100, 300, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(play.Lines({"WildScatterNumbers"}).empty()) << "above the window, and no value";
}

TEST(QIM210, DuringATournamentValuesReadAsTheHostsMoneyText) {
    // The tournament case needs its own platform argument, hence a plain test with its own Play
    // and not the fixture.
    Play play{PackConfig("family-QIM210"), "TABLET/VRX"};
    Game& game = play.game();
    ScatterTallexSymbol& symbol = game.Symbol->Ext<ScatterTallexSymbol>();
    const auto drawn = [&] {
        play.trace.clear();
        symbol.DrawScatterNumber("123456", 1, 100, 200, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        const std::vector<std::string> lines = play.Lines({"WildScatterNumbers"});
        // The 20 skips the 18 letters of the name, its closing quote and a space, so the result
        // starts at the quoted value. Anything but exactly one matching line gives an empty
        // string, which fails the matchers below.
        return lines.size() == 1 ? lines[0].substr(lines[0].find("WildScatterNumbers") + 20) : std::string();
    };
    // Has to be drawn before the tournament is switched on, as both texts come from the same
    // symbol.
    const std::string concise = drawn();
    ASSERT_TRUE(game.MetaGame);
    game.MetaGame->Tournament.IsEnabled = true;
    const std::string money = drawn();
    EXPECT_THAT(concise, testing::StartsWith("\"1,234\" ")) << "four digits at most";
    EXPECT_THAT(money, testing::StartsWith("\"1,234.56\""));
}

TEST_F(QIM210Test, AnticipationSoundsAreNumberedByTheBonusSymbolsAndTheReelsStillLandOnTheirStops) {
    play.Start("anticipation");
    // Stops in the middle of the round, at the first frame that reports the trigger, because the
    // speeds and stop flags checked below belong to that moment.
    for (int frame = 0; frame < 600 && play.Lines({"Anticipation triggered on reel 2"}).empty(); ++frame) play.session.Step();
    // Reel 3 runs on for its own length at the anticipation speed; only it is let go.
    AnticipationHandler& record = *game.AnticipationHandler;
    const QIM210::ReelAnticipation& lengths = record.Ext<QIM210::ReelAnticipation>();
    // Checked first because at() throws for a reel without an entry.
    ASSERT_TRUE(lengths.advance.contains(3) && lengths.advance.contains(4));
    EXPECT_LT(lengths.advance.at(3), lengths.advance.at(4)) << "1 s against 1.5 s";
    const SpinRecord& third = *game.SpinnerState[3];
    EXPECT_EQ(third.speed, record.speed);
    // A lower bound, not an equality: what remains of reel 3's run must cover its anticipation
    // length but may exceed it.
    EXPECT_GE(third.currentAdvanceCount - third.advances, lengths.advance.at(3));
    // Reels 4 and 5 must still be barred from stopping while reel 3 runs out its anticipation.
    EXPECT_TRUE(!third.dontStop && game.SpinnerState[4]->dontStop && game.SpinnerState[5]->dontStop);
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_THAT(play.Lines({"Anticipation triggered on reel"}).size(), testing::Ge(1u));
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"Anticipation"});
    ASSERT_FALSE(sounds.empty());
    EXPECT_THAT(sounds[0], testing::HasSubstr("\"Anticipation3\""));
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_THAT(sounds[1], testing::HasSubstr("\"Anticipation4\"")) << "reel 2 showed a bonus symbol";
    EXPECT_FALSE(play.Lines({"Anticipation Cancelled"}).empty()) << "reel 4 lands with no trigger and lets reel 5 go";
    const List<int> stops = game.CurrentAct().stops;
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(game.SpinnerState[reel]->targetStop, stops[reel]);
    // Compares the game's record of visible symbols with the pictures on the stage, cell by cell,
    // so that a reel landing on the right stop with the wrong pictures is noticed.
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(game.Utility().VisibleSymbols[reel][segment], game.Stage->GetReelPicture(1, reel, segment)) << reel << " " << segment;
}

// The family gives reel 2 no length of its own: a layout whose threshold is reached on reel 1 anticipates it for the
// common length, and every reel still lands on its stop. The sound's number grows only on a reel that shows the bonus
// symbol.
TEST(QIM210, AReelWithoutALengthOfItsOwnAnticipatesForTheCommonLength) {
    // The added text lowers the threshold to one symbol and defines a round with fixed stops,
    // which Round then plays by name.
    Play play{PackConfig("family-QIM210",
                         "[layout.SPINNER.ANTICIPATION.SYMBOL]\nTHRESHOLD = \"1\"\n[gaffes.reel-one]\nstops = [9, 6, 6, 6, 6]\n")};
    Game& game = play.game();
    play.Round("reel-one");
    EXPECT_FALSE(play.Lines({"Anticipation triggered on reel 1"}).empty());
    // Only reel 1 shows the bonus symbol: the sounds after its own stay at the number it raised them to.
    std::vector<std::string> sounds;
    for (const std::string& line : play.Lines({"PlaySound \"Anticipation"})) sounds.push_back(line.substr(line.find('"')));
    // The space after the closing quote belongs to the trace line, since the cut above removes
    // only what comes before the first quote.
    EXPECT_THAT(sounds, ElementsAre("\"Anticipation3\" ", "\"Anticipation4\" ", "\"Anticipation4\" ", "\"Anticipation4\" "));
    const List<int> stops = game.CurrentAct().stops;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(game.Utility().VisibleSymbols[reel][segment], game.Stage->GetReelPicture(1, reel, segment)) << reel << " " << segment;
}

TEST_F(QIM210Test, ASlamDuringAnticipationSilencesTheNumberedSounds) {
    play.Start("anticipation");
    for (int frame = 0; frame < 600 && play.Lines({"PlaySound \"Anticipation3\""}).empty(); ++frame) play.session.Step();
    // Without a sound really playing, the check at the end that it is silent would prove nothing.
    ASSERT_TRUE(game.Stage->IsSoundPlaying("Anticipation3"));
    // Cleared so that a stop found below can only come from the slam.
    play.trace.clear();
    (*game.StandardSpinner->Slam)();
    EXPECT_FALSE(play.Lines({"StopSound \"Anticipation3\""}).empty());
    EXPECT_FALSE(game.Stage->IsSoundPlaying("Anticipation3"));
}

TEST_F(QIM210Test, InactivityFadesTheMusicOutInTheMainStageOnly) {
    game.Event->Trigger("Inactive:Start");
    EXPECT_FALSE(play.Lines({"UnderScoreMusic:FadeOut"}).empty());
    play.trace.clear();
    // Switching the stage pointer is enough to put the same event in the bonus stage, without
    // playing a round up to it.
    game.Stage = game.BonusStage;
    game.Event->Trigger("Inactive:Start");
    EXPECT_TRUE(play.Lines({"UnderScoreMusic:FadeOut"}).empty());
}

}  // namespace
}  // namespace rw::test
