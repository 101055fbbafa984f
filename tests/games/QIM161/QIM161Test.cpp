#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM161/QIM161.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int HP1 = 1;

// The game played from its first spin, with the gaffe armed, until the round and its free games are over.
struct QIM161Play : testing::Test {
    Play play{PackConfig("game-QIM161")};

    void Round(std::string_view gaffe) { play.Round(gaffe, 200000); }
    int Count(std::string_view state) const { return std::ranges::count(play.States(), state); }
    // The first trace line's index that holds the text, or the trace's length.
    size_t IndexOf(std::string_view text) const {
        for (size_t index = 0; index < play.trace.size(); ++index)
            if (play.trace[index].find(text) != std::string::npos) return index;
        return play.trace.size();
    }
    // How many lines from `from` on hold the text.
    int CountFrom(size_t from, std::string_view text) const {
        int count = 0;
        for (size_t index = from; index < play.trace.size(); ++index) count += play.trace[index].find(text) != std::string::npos;
        return count;
    }
};

TEST_F(QIM161Play, TheFirstFreeGameCapturesTheHighSymbolAndTheNextShowsItAsAScatterPayer) {
    Round("bonus");
    EXPECT_GE(Count("Bonus:transform"), 1);
    EXPECT_THAT(play.Lines({"PlaySound \"HP1ScatterCaptured\""}), SizeIs(1)) << "the second free game wins on it again";
    const size_t transform = IndexOf("state Bonus:transform"), after = IndexOf("state Bonus:explode");
    ASSERT_LT(transform, after);
    EXPECT_GT(CountFrom(transform, "movie \"HP1Transform\""), 0);
    EXPECT_GT(CountFrom(transform, "movie \"HP1ScatterCaptured\""), 0);
    // From the transform's end on: the explosion, then the next free game's reels, intros, wins and sounds are the scatter's.
    for (const std::string_view asset : {"movie \"HP1ScatterExplode\"", "sprite \"HP1Scatter\"", "movie \"HP1ScatterIntro\"",
                                         "movie \"HP1Scatter\"", "PlaySound \"HP1Scatter\"", "sprite \"HP1_ScatterLit\""})
        EXPECT_GT(CountFrom(after, asset), 0) << asset;
    EXPECT_EQ(CountFrom(after, "movie \"HP1Explode\""), 0);
    EXPECT_EQ(CountFrom(0, "sprite \"HP2_ScatterLit\""), 0);
    // The panel is drawn in the bonus only, and the main stage's symbols stay plain though the capture outlasts the bonus.
    const size_t back = IndexOf("state Main:returnFromBonus");
    ASSERT_LT(back, play.trace.size());
    for (const std::string_view asset : {"sprite \"FGPayAsScatter\"", "sprite \"HP1Scatter\"", "movie \"HP1Scatter"})
        EXPECT_EQ(CountFrom(back, asset), 0) << asset;
    Game& game = play.game();
    EXPECT_TRUE(IsCaptured(game, "HP1"));
    EXPECT_FALSE(game.Reel->ModifySymbolInfo);
}

// Every loop sound that a step of the bonus stops is the one that the win cycle started, captured symbol or not.
TEST_F(QIM161Play, EveryLoopSoundStoppedIsTheOneStarted) {
    Round("bonus");
    std::set<std::string> started;
    for (const std::string& line : play.Lines({"sound", "PlaySound \"HP"})) started.insert(line.substr(line.find('"')));
    EXPECT_GT(play.Lines({"PlaySound \"HP1ScatterLoop\" loop"}).size(), 0u);
    for (const std::string& line : play.Lines({"StopSound \"HP", "Loop\""}))
        EXPECT_TRUE(started.contains(line.substr(line.find('"')) + " loop")) << line;
    Game& game = play.game();
    EXPECT_EQ(game.BonusStates.winCycle->GetLoopSoundForSymbolType(HP1), "HP1ScatterLoop");
    EXPECT_EQ(game.MainStates.winCycle->GetLoopSoundForSymbolType(HP1), "HP1Loop");
}

TEST_F(QIM161Play, OneActCapturesTwoSymbolsInOneTransform) {
    Round("capture-two");
    const std::vector<std::string> first = play.Lines({"PlaySound \"HP1ScatterCaptured\""}),
                                   third = play.Lines({"PlaySound \"HP3ScatterCaptured\""});
    ASSERT_THAT(first, SizeIs(1));
    ASSERT_THAT(third, SizeIs(1));
    EXPECT_EQ(std::stoi(first[0]), std::stoi(third[0])) << "both at the state's start";
    const size_t after = IndexOf("state Bonus:explode");
    for (const std::string_view lit : {"sprite \"HP1_ScatterLit\"", "sprite \"HP3_ScatterLit\""})
        EXPECT_GT(CountFrom(after, lit), 0) << lit;
}

// A captured symbol without an intro has no marked cell, so no transform movie plays: the state still ends, at once.
TEST_F(QIM161Play, ATransformWithNoMarkedCellEndsAtOnce) {
    Round("capture-unmarked");
    EXPECT_TRUE(play.session.AtRest());
    const std::vector<std::string> sounds = play.Lines({"PlaySound \"HP4ScatterCaptured\""});
    ASSERT_THAT(sounds, SizeIs(1));
    // The state starts with the capture sound, and names the next state in the same frame.
    const size_t transform = IndexOf("PlaySound \"HP4ScatterCaptured\"");
    size_t next = transform + 1;
    while (next < play.trace.size() && play.trace[next].find(" state ") == std::string::npos) ++next;
    ASSERT_LT(next, play.trace.size());
    EXPECT_EQ(std::stoi(play.trace[next]), std::stoi(sounds[0])) << play.trace[next];
    EXPECT_EQ(CountFrom(0, "movie \"HP4Transform\""), 0);
    EXPECT_GT(CountFrom(transform, "sprite \"HP4_ScatterLit\""), 0);
}

// The retrigger's swap into the bonus starts the captures over, so the same symbol is captured a second time.
TEST_F(QIM161Play, ARetriggerClearsTheCaptures) {
    Round("retrigger-clears");
    EXPECT_THAT(play.Lines({"PlaySound \"HP1ScatterCaptured\""}), SizeIs(2));
}

TEST_F(QIM161Play, NothingIsCapturedBeforeTheFirstBonusBegins) {
    Game& game = play.game();
    const List<host::Award> awards{{.type = HP1}};
    EXPECT_FALSE(CapturesOf(game).CheckForCapture(awards));
    EXPECT_THAT(CapturesOf(game).Transforming, IsEmpty());
    ResetTransforms(game);
    EXPECT_TRUE(CapturesOf(game).CheckForCapture(awards));
    CapturesOf(game).Transformed["HP1"] = true;
    CapturesOf(game).Transforming["HP1"] = false;
    EXPECT_FALSE(CapturesOf(game).CheckForCapture(awards)) << "captured once per bonus";
}

// A win cycle that leaves for a level-up or the pay table does not transform yet, though the act's captures are marked; left
// again, it does.
TEST_F(QIM161Play, ALevelUpPutsTheTransformOffUntilTheWinCycleIsLeftAgain) {
    Round("no-win");
    Game& game = play.game();
    ResetTransforms(game);
    game.CurrentAct().awards = {{.type = HP1}};
    InsertedState& transform = game.ShadowStates.at("Transform")->As<InsertedState>();
    EXPECT_FALSE(transform.EntryCondition("levelUp"));
    EXPECT_FALSE(transform.EntryCondition("paytable"));
    EXPECT_TRUE(CapturesOf(game).Transforming["HP1"]);
    EXPECT_TRUE(transform.EntryCondition("explode"));
}

// From each bonus's start to the next main stage's, a moving captured symbol is drawn as its scatter at the plain symbol's
// size; what the drawer keeps of the symbol stays plain.
TEST_F(QIM161Play, AMovingCapturedSymbolIsItsScatterInTheBonusOnly) {
    Game& game = play.game();
    ResetTransforms(game);
    CapturesOf(game).Transformed["HP1"] = true;
    const auto draw = [&] {
        play.trace.clear();
        game.Reel->DrawSymbol(HP1, 3, 2, 0, 0, 0);
        return play.Lines({"sprite \"HP1"});
    };
    const std::vector<std::string> plain = draw();
    ASSERT_THAT(plain, SizeIs(1));
    game.Event->Trigger("OnStageStart:Bonus");
    const std::vector<std::string> scatter = draw();
    ASSERT_THAT(scatter, SizeIs(1));
    const auto placement = [](const std::string& line) { return line.substr(line.rfind('"')); };
    EXPECT_THAT(scatter[0], testing::HasSubstr("sprite \"HP1Scatter\""));
    EXPECT_EQ(placement(scatter[0]), placement(plain[0]));
    EXPECT_EQ(DrawInfo(*game.Reel, HP1).name, "HP1");
    game.Event->Trigger("OnStageStart:Main");
    EXPECT_EQ(draw(), plain);
}

// A moving background goes first, before the reel texture and the bezel.
TEST_F(QIM161Play, TheMovingBackgroundIsDrawnBeforeTheReelTexture) {
    play.session.Step();
    const size_t movie = IndexOf("movie \"Background\""), texture = IndexOf("sprite \"ReelTexture\""), bezel = IndexOf("sprite \"Bezel\"");
    EXPECT_LT(movie, texture);
    EXPECT_LT(texture, bezel);
    EXPECT_LT(bezel, play.trace.size());
}

struct Geometry {
    double dividerHeight;
    // The top of each reel, and the second cell of reel 1.
    std::array<double, 5> tops;
    double secondOfReel1;
};

class CentredReels : public testing::TestWithParam<Geometry> {};

// Reels of 3, 4, 5, 4 and 3 from a fractional strip start of 80.5 and cells 130 high: the rows start from the floored start.
TEST_P(CentredReels, TheShorterReelsAreCentredOnTheMiddleOne) {
    const Geometry& geometry = GetParam();
    Play play(PackConfig("game-QIM161"));
    Settings& settings = ActiveSettings(play.game());
    settings.dividerHeight = geometry.dividerHeight;
    settings.CalculateSettings({3, 4, 5, 4, 3}, std::nullopt);
    for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(settings.reel[reel][1].y, geometry.tops[reel - 1]) << reel;
    EXPECT_EQ(settings.reel[1][2].y, geometry.secondOfReel1);
    const double pitch = 130 + geometry.dividerHeight;
    for (int reel = 1; reel <= 5; ++reel) {
        const List<CellPoint>& cells = settings.reel[reel];
        for (int segment = 1; segment < cells.size(); ++segment) EXPECT_EQ(cells[segment].height, pitch) << reel << " " << segment;
        EXPECT_EQ(cells[cells.size()].height, 130) << reel;
    }
    ASSERT_THAT(settings.dividerY, SizeIs(5));
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(settings.dividerY[row], settings.reel[3][row].y - geometry.dividerHeight);
}

INSTANTIATE_TEST_SUITE_P(QIM161, CentredReels,
                         testing::Values(Geometry{0, {210, 145, 80, 145, 210}, 340}, Geometry{10, {210, 145, 80, 145, 210}, 350}));

}  // namespace
}  // namespace rw::test
