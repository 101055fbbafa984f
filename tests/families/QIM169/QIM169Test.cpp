#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "devhost/Screen.h"
#include "families/QIM169/QIM169.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;

constexpr int BO1 = 1, H1 = 2, F6 = 7, BO2 = 11, BO3 = 12, H1W = 13, WDW = 17;

// The sounds played, in order, whose names begin so.
std::vector<std::string> Sounds(const Play& play, std::string_view prefix) {
    std::vector<std::string> sounds;
    for (const std::string& line : play.Lines({"PlaySound", Cat("\"", prefix)})) {
        const std::size_t open = line.find("\"" + std::string(prefix));
        sounds.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
    }
    return sounds;
}

// A group's frame: which pieces each cell (reel and row from 1) takes, in drawing order.
TEST(QIM169, EachCellOfAGroupTakesThePiecesOfTheEdgesThatFaceNoCellOfIt) {
    struct Case {
        std::string_view shape;
        std::vector<host::Cell> cells;
        std::vector<std::vector<std::string_view>> pieces;
    };
    const std::vector<Case> cases{
        {"one cell", {{0, 0}}, {{"LeftFrame", "RightFrame", "TopFrameShort", "BottomFrameShort"}}},
        {"a row of three",
         {{0, 1}, {1, 1}, {2, 1}},
         {{"LeftFrame", "TopFrameRight", "BottomFrameRight"},
          {"TopFrameLong", "BottomFrameLong"},
          {"RightFrame", "TopFrameLeft", "BottomFrameLeft"}}},
        {"a column of two",
         {{3, 0}, {3, 1}},
         {{"LeftFrame", "RightFrame", "TopFrameShort"}, {"LeftFrame", "RightFrame", "BottomFrameShort"}}},
        {"an L",
         {{0, 0}, {1, 0}, {1, 1}},
         {{"LeftFrame", "TopFrameRight", "BottomFrameRight"},
          {"RightFrame", "TopFrameLeft"},
          {"LeftFrame", "RightFrame", "BottomFrameShort"}}},
        {"a corner apart",
         {{0, 0}, {1, 1}},
         {{"LeftFrame", "RightFrame", "TopFrameShort", "BottomFrameShort"},
          {"LeftFrame", "RightFrame", "TopFrameShort", "BottomFrameShort"}}},
    };
    for (const Case& shape : cases) {
        host::Award award;
        for (const host::Cell& cell : shape.cells) award.involved.push_back(cell);
        for (std::size_t at = 0; at < shape.cells.size(); ++at) {
            std::vector<std::string_view> names;
            for (const FramePiece& piece : EdgePiecesOf(award, shape.cells[at].reel + 1, shape.cells[at].segment + 1))
                names.push_back(piece.movie);
            EXPECT_THAT(names, ElementsAreArray(shape.pieces[at])) << shape.shape << ", cell " << at + 1;
        }
    }
}

// The frame lies on the win-box layer, each piece at its offset and scale, the corner pieces shifted over the dividers.
TEST(QIM169, TheGroupFrameIsDrawnOnTheWinBoxLayerWithEachPiecesOffsetAndScale) {
    Play play(PackConfig("family-QIM169",
                         "[layout.WINBOX.TOP_RIGHT]\nX_OFF = \"-8\"\nY_OFF = \"-8\"\nX_SCALE = \"2\"\nY_SCALE = \"1\"\n"
                         "[layout.DIVIDER]\nWIDTH = \"10\"\n"));
    play.Start("group");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.trace.clear();
    play.session.Step();
    Game& game = play.game();
    const Settings& settings = *game.Settings2;
    const CellPoint& first = settings.Cell(1, 1);
    const std::vector<std::string> corner = play.Lines({"Slot.movie", "\"TopFrameRight\""});
    ASSERT_EQ(corner.size(), 1u);
    const std::string expected = fmt::format("\"TopFrameRight\" {} {} {} {} {}", first.x - 8 + 2 * settings.dividerWidth, first.y - 8,
                                             game.Layer("WinBox"), settings.horizontalAnimationScale * 2, settings.verticalAnimationScale);
    EXPECT_NE(corner[0].find(expected), std::string::npos) << corner[0] << "\nnot " << expected;
    EXPECT_THAT(play.Lines({"Slot.movie", "Frame"}), Not(IsEmpty()));
}

// The bonus symbol is BO1 on reel 2, BO2 on reel 3 and BO3 on reel 4, as it lands and while it rests; each look loops its
// smart movie as it lands.
TEST(QIM169, TheBonusSymbolShowsItsReelsLook) {
    Play play(PackConfig("family-QIM169"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    Game& game = play.game();
    const VisibleSymbolGrid& visible = game.MainUtility->VisibleSymbols;
    EXPECT_THAT((std::vector<int>{visible[1][2], visible[2][2], visible[3][2], visible[4][2]}), ElementsAre(Not(BO1), BO1, BO2, BO3));
    for (const std::string_view look : {"\"BO1Smart\"", "\"BO2Smart\"", "\"BO3Smart\""})
        EXPECT_THAT(play.Lines({"draw", look}), Not(IsEmpty())) << look;
    EXPECT_EQ(BonusLook(game, 5, BO1), BO1);
    EXPECT_EQ(BonusLook(game, 3, H1), H1);
}

// Smart sounds chain from the middle of reel 2 over consecutive cells, counted up in landing order; a bonus symbol that
// does not continue a chain from there stays silent.
TEST(QIM169, SmartSoundsChainFromTheMiddleOfReelTwo) {
    struct Case {
        std::string_view gaffe;
        std::vector<std::string> sounds;
    };
    for (const Case& road : {Case{"bonus", {"SmartSound1", "SmartSound2", "SmartSound3"}},
                             {"anticipation", {"SmartSound1", "SmartSound2"}},
                             {"no-chain", {}}}) {
        Play play(PackConfig("family-QIM169"));
        play.Start(road.gaffe);
        ASSERT_TRUE(play.Until(road.gaffe == "bonus" ? "Main:bell" : "Main:idle")) << road.gaffe;
        EXPECT_THAT(Sounds(play, "SmartSound"), ElementsAreArray(road.sounds)) << road.gaffe;
    }
}

// Only the table's cells sound as they land: reel 4's three, the bottom row of reels 1, 2 and 5, none of reel 3.
TEST(QIM169, CellsLandWithTheirReelsStopSoundOnlyWhereTheTableSaysSo) {
    Play play(PackConfig("family-QIM169"));
    play.Round("no-win");
    std::map<std::string, int> stops;
    for (const std::string& sound : Sounds(play, "ReelStop")) ++stops[sound];
    EXPECT_EQ(stops, (std::map<std::string, int>{{"ReelStop1", 1}, {"ReelStop2", 1}, {"ReelStop4", 3}, {"ReelStop5", 1}}));
    EXPECT_THAT(play.Lines({"PlaySound", "\"\""}), IsEmpty());
}

// A win below the bet animates; after the animation the winning major and wild show their post-win symbols.
TEST(QIM169, EveryWinAnimatesAndWinningMajorsAndWildsThenShowTheirPostWinSymbols) {
    Play small(PackConfig("family-QIM169"));
    small.Round("small-group");
    EXPECT_THAT(small.States(), Contains("Main:animate"));

    Play play(PackConfig("family-QIM169"));
    play.Start("group");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    const VisibleSymbolGrid& visible = play.game().MainUtility->VisibleSymbols;
    EXPECT_EQ(visible[1][1], H1W);
    EXPECT_EQ(visible[3][1], WDW);
    EXPECT_EQ(visible[5][3], F6) << "a cell outside the win keeps its symbol";
    EXPECT_THAT(play.Lines({"draw", "\"H1WWinCycle\""}), Not(IsEmpty()));
}

// A bonus symbol's movie, and one whose own offsets reach up and left, lie a layer above the one asked for; the movie's
// offsets grow with the pop-up scale.
TEST(QIM169, BonusAndOversizedMoviesLieALayerAbove) {
    Play play(PackConfig("family-QIM169", "[layout.MOVIE_SIZES.H1WinCycle.All]\nXOFFSET = \"-10\"\nYOFFSET = \"-20\"\n"));
    play.Start("anticipation");
    ASSERT_TRUE(play.Until("Main:idle"));
    Game& game = play.game();
    const auto drawn = [&](int reel, int segment, std::string_view movie, double scale) {
        play.trace.clear();
        game.Symbol->Animate(reel, segment, movie, false, 3, scale, scale, 0.0, 0.0);
        const std::vector<std::string> lines = play.Lines({"draw", Cat("\"", movie, "\"")});
        return lines.empty() ? std::string() : lines.back();
    };
    EXPECT_NE(drawn(2, 2, "BO1Smart", 1).find(" 4 "), std::string::npos) << "the bonus cell";
    EXPECT_NE(drawn(1, 1, "F5WinCycle", 1).find(" 3 "), std::string::npos) << "a plain cell";
    const std::string grown = drawn(1, 1, "H1WinCycle", 2);
    const CellPoint& cell = game.Settings2->Cell(1, 1);
    const Settings& settings = *game.Settings2;
    const AssetProperties own = game.Symbol->GetAnimationProperties("H1WinCycle");
    ASSERT_LT(own.x, 0);
    const std::string at = fmt::format("{} {} 4 ", cell.x + settings.symbolAnimationOffset.x * 2 + own.x * 2,
                                       cell.y + settings.symbolAnimationOffset.y * 2 + own.y * 2);
    EXPECT_NE(grown.find(at), std::string::npos) << grown << "\nnot " << at;
}

// After the free games the bonus symbol shows its textless look on reel 2 and nowhere else.
TEST(QIM169, TheReturnWinCycleShowsTheTextlessLookOnReelTwoAlone) {
    Play play(PackConfig("family-QIM169"));
    play.Round("bonus", 40000);
    ASSERT_THAT(play.States(), Contains("Main:returnFromBonusWinCycle"));
    Game& game = play.game();
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    EXPECT_EQ(state.GetMovieForPosition(2, 2), std::optional<std::string>("BO1NoText"));
    EXPECT_EQ(state.GetMovieForPosition(3, 2), std::nullopt);
    EXPECT_THAT(play.Lines({"draw", "\"BO1NoText\""}), Not(IsEmpty()));
}

// On the phone a group award of the main game is the group-pay key with its amount (the free games keep the earlier
// describer), the bonus award keeps the common text, the bet counts fifteen reels, and a losing act leaves the left message
// as it was.
TEST(QIM169, ThePhoneNamesGroupPaysAndFifteenReels) {
    Play phone(PackConfig("family-QIM169"), "SMARTPHONE/VRX");
    phone.Start("group");
    ASSERT_TRUE(phone.Until("Main:winCycle"));
    Game& game = phone.game();
    host::Award group;
    group.type = H1;
    group.win = Money::FromNumber(5);
    EXPECT_EQ((*game.MainUtility->DescribeAward)(group, 0), "InGame.WinClustertallex");
    EXPECT_NE((*game.BonusUtility->DescribeAward)(group, 0), "InGame.WinClustertallex") << "the free games keep the earlier text";
    host::Award bonus;
    bonus.type = BO1;
    EXPECT_NE((*game.MainUtility->DescribeAward)(bonus, 0), "InGame.WinClustertallex");
    EXPECT_EQ(game.SystemText->BetMessage(), "InGame.PlayingReels");
    const auto& variables = static_cast<dev::DevScreen&>(*game.Stage->screen).variables();
    EXPECT_EQ(variables.at("REELS"), "15");
    EXPECT_NE(variables.at("CLUSTER_PAYOUT"), "");
}

}  // namespace
}  // namespace rw::test

namespace rw::test {
namespace {

// Without feature meters the tablet's panel counts reels with a multiplier, and the main stage shows the plain lines button.
TEST(QIM169Tablet, ThePanelCountsReelsAndShowsThePlainLinesButton) {
    LayerGame tablet;
    tablet.testHost.platform = "TABLET";
    tablet.testHost.subDirectory = "Mobile";
    tablet.testHost.slot.movies.insert("WD");
    Game& game =
        tablet.Boot({{"features/INDEPENDENTREELS"}, {"features/CLUSTERTALLEX", {"MainUtility/MainDescribeAward"}}, {"families/QIM169"}});
    tablet.testHost.log.clear();
    game.Platform->UI->Customize();
    EXPECT_THAT(tablet.testHost.log.Starting("ShowWidget"),
                ElementsAre("ShowWidget LinesMenuButton 1", "ShowWidget Feature_LinesMenuButton 0"));
    EXPECT_EQ(tablet.testHost.GetSceneString("LINES_TEXT", "CAPTION"), "REELS");
    EXPECT_EQ(tablet.testHost.GetSceneString("PER_LINE_TEXT", "CAPTION"), "MULTIPLIER");
    EXPECT_TRUE(game.Platform->UI->Ext<IndependentReelsUI>().IndependentReels);
}

}  // namespace
}  // namespace rw::test
