#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "common/Game.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM172/QIM172.h"
#include "features/RESPINS/Respins.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// Its win cycles end by themselves.
constexpr std::string_view Tablet = "TABLET/VRX";

int Frame(const std::string& line) {
    return std::stoi(line);
}

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

// The cells, reel and row from 1, that the gaffe "reveal-many" turns wild.
constexpr std::pair<int, int> ManyWilds[] = {{2, 1}, {2, 2}, {3, 1}, {3, 3}, {4, 2}, {5, 3}};

// Whether each of those cells shows the wild, in the gaffe's order.
std::vector<bool> Wild(Play& play) {
    const VisibleSymbolGrid& visible = play.game().MainUtility->VisibleSymbols;
    std::vector<bool> wild;
    for (const auto& [reel, row] : ManyWilds) wild.push_back(visible[reel][row] == 0);
    return wild;
}

// The reveal runs between the spin and the wins: each cell under its own movie, the roll-up only after the last.
TEST(QIM172Roads, TheRevealTurnsTheCellsWildBeforeTheWinsAreParsed) {
    Play play(PackConfig("family-QIM172"), Tablet);
    play.Round("reveal", 1500);
    const int reveal = play.FrameOf("state Main:reveal");
    ASSERT_GT(reveal, play.FrameOf("state Main:spin"));
    EXPECT_EQ(Count(play, "PlaySound \"WD1Reveal\""), 2);
    EXPECT_GT(play.FrameOf("movie \"WD1Reveal2\""), play.FrameOf("movie \"WD1Reveal1\""));
    const int after = std::min(play.FrameOf("state Main:animate"), play.FrameOf("state Main:winCycle"));
    EXPECT_GT(after, reveal);
    EXPECT_GT(play.FrameOf("PlaySound \"Rollup"), reveal) << "the award parsing was left to the reveal";
    EXPECT_EQ(play.game().MainUtility->VisibleSymbols[2][2], 0);
    EXPECT_FALSE(RandomWildControls(play.game()).symbolAlpha) << "the fade grid lives only while a reveal runs";
}

// Five and more cells take the slots again. A movie slower than four reveal intervals loses its slot to the fifth reveal
// after it before it ends, and its cell never turns wild; the later cells do.
TEST(QIM172Roads, ACellTurnsWildOnlyWhereItsOwnMovieEnds) {
    for (const auto& [seconds, wild] :
         {std::pair{"1", std::vector<bool>(6, true)}, std::pair{"4", std::vector<bool>{false, false, true, true, true, true}}}) {
        Play play(PackConfig("family-QIM172", std::string("[assets.movies]\n\"WD1Reveal?\" = [256, 256, ") + seconds + "]\n"), Tablet);
        play.Round("reveal-many", 2000);
        EXPECT_EQ(Count(play, "PlaySound \"WD1Reveal\""), 6) << seconds;
        EXPECT_EQ(Wild(play), wild) << seconds;
    }
}

// A random wild on a trigger's scatter leaves the scatter in place: the host tells the family, which turns every cell that it
// is told of wild, only of the other cell, and the trigger goes on to the free games.
TEST(QIM172Roads, ARandomWildOnATriggersScatterLeavesItInPlace) {
    Play play(PackConfig("family-QIM172"), Tablet);
    ASSERT_TRUE(play.Enter("trigger-wilds", "Main:bell"));
    EXPECT_EQ(Count(play, "PlaySound \"WD1Reveal\""), 1);
    const VisibleSymbolGrid& visible = play.game().MainUtility->VisibleSymbols;
    EXPECT_EQ(visible[2][2], 1) << "the scatter";
    EXPECT_EQ(visible[4][1], 0);
}

// A carrier without cells has nothing to reveal: the spin goes on as without one.
TEST(QIM172Roads, ACarrierWithoutCellsSkipsTheReveal) {
    Play play(PackConfig("family-QIM172", R"(
[gaffes.empty-carrier.result]
win = "0"
[[gaffes.empty-carrier.result.acts]]
win = "0"
stops = [6, 6, 6, 6, 6]
[[gaffes.empty-carrier.result.acts.awards]]
win = "0"
type = 0
outcomeType = "ScatterTallex"
)"),
              Tablet);
    play.Round("empty-carrier");
    ASSERT_TRUE(play.session.AtRest());
    EXPECT_EQ(play.FrameOf("state Main:reveal"), -1);
    EXPECT_GT(Frame(play.Lines({"state Main:idle"}).back()), play.FrameOf("state Main:spin"));
}

// Reels 1 and 2 under their trigger symbols play their intros as they land; the respin intro hides their resting symbols
// and gives them back as it ends.
TEST(QIM172Roads, TriggerReelsPlayTheirIntrosAndTheRespinIntroHidesThem) {
    Play play(PackConfig("family-QIM172"), Tablet);
    ASSERT_TRUE(play.Enter("trigger-reels", "Main:RespinIntro"));
    EXPECT_EQ(RandomWildControls(play.game()).hideStatics, 2);
    const int first = play.FrameOf("PlaySound \"HP1Intro\""), second = play.FrameOf("PlaySound \"HP2Intro\"");
    ASSERT_GT(first, 0);
    EXPECT_GE(second, first);
    EXPECT_LT(second, play.FrameOf("state Main:reveal"));
    for (int frame = 0; frame < 20000 && !play.session.AtRest(); ++frame) play.session.Step();
    EXPECT_EQ(RandomWildControls(play.game()).hideStatics, 0);
    EXPECT_GT(play.FrameOf("state Main:RespinOutro"), play.FrameOf("state Main:RespinIntro"));
}

// Without its trigger symbols on reel 1, reel 2 plays no intro either.
TEST(QIM172Roads, ReelTwoNeedsReelOnesIntro) {
    Play play(PackConfig("family-QIM172", R"(
[gaffes.second-only]
stops = [6, 0, 6, 6, 6]
)"),
              Tablet);
    play.Round("second-only");
    EXPECT_EQ(Count(play, "HP1Intro"), 0);
    EXPECT_EQ(Count(play, "HP2Intro"), 0);
}

// In the free games a revealed wild is drawn over its cell on every later frame, also while the reels spin; a retrigger's
// swap into the free games clears it.
TEST(QIM172Roads, RevealedWildsLockUntilTheFreeGamesRetrigger) {
    Play play(PackConfig("family-QIM172"), Tablet);
    play.Round("locked-retrigger", 12000);
    const int revealEnd = play.FrameOf("event Bonusreveal:End");
    ASSERT_GT(revealEnd, 0);
    int duringSpin = 0;
    const int nextSpin = Frame(play.Lines({"state Bonus:spin"}).at(1));
    for (const std::string& line : play.Lines({"Bonus.sprite \"WD1\""}))
        if (Frame(line) > nextSpin && Frame(line) < nextSpin + 20) ++duringSpin;
    EXPECT_GT(duringSpin, 0) << "drawn over the spinning reels";
    const std::optional<Grid<bool>>& locked = RandomWildsOf(*play.game().BonusUtility).LockedWilds;
    ASSERT_TRUE(locked);
    int lockedCells = 0;
    for (const List<bool>& reel : *locked)
        for (const bool cell : reel) lockedCells += cell;
    EXPECT_EQ(lockedCells, 1) << "the retrigger cleared the earlier lock; the spins after it locked the same cell again";
    EXPECT_GT(Count(play, "PlaySound \"WWSolo\""), 0);
    EXPECT_GT(Count(play, "PlaySound \"WWSoloTerm\""), 0);
}

// The respin trigger and the random wilds' carrier leave the act; a paying award of no symbol stays; during respins a
// bonus symbol's zero-win award carries wilds too; of two carriers the front one gives the cells.
TEST(QIM172Roads, TheAwardListLosesTheTriggerAndTheCarrier) {
    Play play(PackConfig("family-QIM172"), Tablet);
    Game& game = play.game();
    const host::Award trigger{.win = 0, .type = -1};
    const host::Award jackpot{.win = 500, .type = -1};
    const host::Award bonus{.win = 0, .type = 1, .involved = {{.reel = 0, .segment = 0}}};
    const host::Award front{.win = 0, .type = 0, .involved = {{.reel = 1, .segment = 1}}};
    const host::Award back{.win = 0, .type = 0, .involved = {{.reel = 4, .segment = 2}}};
    const host::Award line{.win = 100, .type = 3, .paylines = {1}};
    // An award without a symbol lacks "Bonus" and carries wilds; one of type -1 is the respin trigger whatever its outcome.
    const host::Award untyped{.win = 0, .type = std::nullopt, .involved = {{.reel = 0, .segment = 1}}};
    const host::Award untypedMark{.win = 0, .type = std::nullopt, .involved = {{.reel = 2, .segment = 1}}, .outcomeType = "ScatterTallex"};
    const host::Award noneMark{.win = 0, .type = -1, .involved = {{.reel = 3, .segment = 0}}, .outcomeType = "ScatterTallex"};
    struct Case {
        bool respinning;
        List<host::Award> awards;
        int kept;
        std::optional<int> reel;
    };
    for (const Case& c :
         {Case{false, {trigger, line}, 1, std::nullopt}, Case{false, {jackpot, trigger}, 1, std::nullopt},
          Case{false, {bonus, line}, 2, std::nullopt}, Case{true, {bonus, line}, 1, 0}, Case{false, {front, line, back}, 1, 1},
          Case{false, {untyped, line}, 1, 0}, Case{false, {untypedMark, line}, 1, 2}, Case{false, {noneMark, line}, 1, std::nullopt}}) {
        Respins(game).RespinState = c.respinning ? "loop" : "inactive";
        RandomWildsOf(game.Utility()).Transforms.reset();
        List<host::Award> awards = c.awards;
        game.MainStates.spin->ModifyAwardList(awards);
        EXPECT_EQ(awards.size(), c.kept);
        const std::optional<List<host::Cell>>& cells = RandomWildsOf(game.Utility()).Transforms;
        EXPECT_EQ(cells ? std::optional((*cells)[1].reel) : std::nullopt, c.reel);
    }
}

}  // namespace
}  // namespace rw::test
