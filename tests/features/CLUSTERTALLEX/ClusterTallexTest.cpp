/*
 * Drives the cluster win cycle and the bet and award texts through a simulated game, then compares
 * what was drawn or returned with exact expectations. The frame tests read the play's trace:
 * either they play a round into the win cycle and collect the pieces of a single step, or they
 * call DrawBorder directly and look only at the trace lines added since a remembered size.
 * Positions are rebuilt from the cell grid, so a changed template or layout offset shows up as a
 * mismatch. The text tests call the message methods directly and read the returned keys and the
 * screen variables.
 */
#include <gmock/gmock.h>

#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDescribeAward.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "devhost/DevHost.h"
#include "features/CLUSTERTALLEX/ClusterTallex.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// The frame pieces drawn in one frame of the state, as "piece x y layer".
std::vector<std::string> PiecesOfOneFrame(Play& play) {
    // The trace keeps growing over the whole play, so its size before the step marks where this
    // frame's lines begin.
    const std::size_t before = play.trace.size();
    play.session.Step();
    std::vector<std::string> pieces;
    for (std::size_t line = before; line < play.trace.size(); ++line) {
        std::istringstream words(play.trace[line]);
        std::string frame, time, kind, call, name, x, y, layer;
        // A line with fewer than eight words fails the extraction and is skipped, which lets
        // unrelated trace lines pass through harmlessly. The name is still in its quotes here; the
        // substr below strips one character from each end.
        if (words >> frame >> time >> kind >> call >> name >> x >> y >> layer && call == "Slot.movie" &&
            name.find("Frame") != std::string::npos)
            pieces.push_back(fmt::format("{} {} {} {}", name.substr(1, name.size() - 2), x, y, layer));
    }
    return pieces;
}

// The cells of the standard template start at (160, 85) and are 224 pixels apart; the layout puts the side pieces 8 pixels
// outside the cell, as "x y" of a cell from 1 plus those offsets.
std::string At(std::string_view piece, int reel, int segment, int dx, int dy) {
    // Reel and segment count from 1, hence the minus one. At("RightFrame", 4, 2, 216, -8) gives x
    // = 160 + 672 + 216 = 1048 and y = 85 + 224 - 8 = 301, so "RightFrame 1048 301 -4".
    return fmt::format("{} {} {} -4", piece, 160 + 224 * (reel - 1) + dx, 85 + 224 * (segment - 1) + dy);
}

// The piece names say where the cluster continues: (1,1) has a neighbour only to its right and
// takes the Right pieces, (2,1) has one on both sides and takes the Long ones. (3,1) continues
// downwards into (3,2), so it gets no bottom piece. The match is exact, so an extra or doubled
// piece fails too.
TEST(ClusterFrame, ABentClusterIsOutlinedAlongEveryEdgeThatFacesNoCellOfIt) {
    Play play(PackConfig("clustertallex"));
    play.Start("cluster");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    // M1 at (1,1), (2,1), (3,1), (3,2) and (4,2): shared edges get no piece, the ends of a run their corner pieces.
    EXPECT_THAT(PiecesOfOneFrame(play), UnorderedElementsAreArray({
                                            At("LeftFrame", 1, 1, -8, -8),
                                            At("TopFrameRight", 1, 1, -8, -8),
                                            At("BottomFrameRight", 1, 1, -8, 216),
                                            At("TopFrameLong", 2, 1, 0, -8),
                                            At("BottomFrameLong", 2, 1, 0, 216),
                                            At("RightFrame", 3, 1, 216, -8),
                                            At("TopFrameLeft", 3, 1, 0, -8),
                                            At("LeftFrame", 3, 2, -8, -8),
                                            At("BottomFrameRight", 3, 2, -8, 216),
                                            At("RightFrame", 4, 2, 216, -8),
                                            At("TopFrameLeft", 4, 2, 0, -8),
                                            At("BottomFrameLeft", 4, 2, 0, 216),
                                        }));
    EXPECT_THAT(play.Lines({"\"Message\" \"CLUSTERTALLEX PAYS 4,000"}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"\"Message\" \"Playing 10 Symbol Positions for 50.00"}), Not(IsEmpty()));
}

TEST(ClusterFrame, ARingOutlinesItsHoleAndTheSecondClusterGetsAFrameOfItsOwn) {
    Play play(PackConfig("clustertallex"));
    play.Start("cluster-ring");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    // The ring of M2 round the F5 at (2,2): its cells next to the hole draw the sides that face it.
    const std::vector<std::string> ring = PiecesOfOneFrame(play);
    EXPECT_THAT(ring, AllOf(Contains(At("BottomFrameLong", 2, 1, 0, 216)), Contains(At("TopFrameLong", 2, 3, 0, -8)),
                            Contains(At("RightFrame", 1, 2, 216, -8)), Contains(At("LeftFrame", 3, 2, -8, -8))));
    // 832 is 160 + 224 * 3, the x of a top or bottom piece on reel 4 whose cell continues to the
    // left. A piece there would mean that the ring's outline runs on into reel 4.
    EXPECT_THAT(ring, Not(Contains(HasSubstr(" 832 "))));
    // The win cycle moves on to the M3 cluster, whose frame closes on its own.
    bool second = false;
    // Each pass steps the game by one frame, and the limit of 600 ends the loop if the second
    // frame never comes.
    for (int frame = 0; frame < 600 && !second; ++frame) {
        const std::vector<std::string> pieces = PiecesOfOneFrame(play);
        second = std::find(pieces.begin(), pieces.end(), At("LeftFrame", 4, 1, -8, -8)) != pieces.end();
        if (second) {
            // Checked in the same snapshot as the left piece, so both pieces must belong to one
            // drawn frame.
            EXPECT_THAT(pieces, Contains(At("BottomFrameRight", 4, 2, -8, 216)));
        }
    }
    // Without this, a second frame that never appears would pass unnoticed, because the check
    // inside the loop would not run.
    EXPECT_TRUE(second);
}

TEST(ClusterFrame, UnderTheWinCycleZoomTheFrameFollowsTheSymbolOneLayerUpAndNotDuringATransition) {
    Play play(PackConfig("clustertallex"));
    Game& game = play.game();
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    // No round is played here, so the scale is set by hand before the direct draw calls.
    winCycle.zoomScale = 1.5;
    const std::size_t before = play.trace.size();
    winCycle.Ext<ClusterWinCycle>().DrawBorder(1, 1, true, false, false, false);
    // Only this flag differs between the two calls; the zoom setting and the scale stay as they
    // were.
    game.TransitionPlaying = true;
    winCycle.Ext<ClusterWinCycle>().DrawBorder(1, 1, true, false, false, false);
    std::vector<std::string> drawn(play.trace.begin() + before, play.trace.end());
    // One line per call is required before the indexing below.
    ASSERT_EQ(drawn.size(), 2u);
    const host::Point offset = winCycle.GetOffset(1, 1, 1.5, 1.5, std::nullopt);
    EXPECT_THAT(drawn[0], HasSubstr(fmt::format("\"LeftFrame\" {} {} -4 1.5 1.5", 160 - 8 + offset.x, 85 - 8 + offset.y)));
    // With a transition playing, the piece sits at the plain cell position, 160 - 8 = 152 and 85 -
    // 8 = 77, at scale 1 and on layer -5 instead of -4.
    EXPECT_THAT(drawn[1], HasSubstr("\"LeftFrame\" 152 77 -5 1 1"));
}

// The top and bottom pieces that reach towards a neighbour are shifted by divider widths, the sides and short pieces not.
TEST(ClusterFrame, TheLongerPiecesReachOverTheDividers) {
    Play play(PackConfig("clustertallex"));
    Game& game = play.game();
    Settings& settings = ActiveSettings(game);
    // Must be set before the draws, through the reference to the active settings.
    settings.dividerWidth = 10;
    const FrameOffsets& offsets = settings.Ext<ClusterSettings>().frameOffset;
    struct Case {
        bool left, right;
        std::string_view top;
        Point FrameOffsets::*offset;
        double shift;
    };
    // Left and right say which sides are closed. With a width of 10, a piece open only to the
    // right moves by two widths, +20, while one open to the left moves by one width, -10, whether
    // or not the right is open too.
    for (const Case& c :
         {Case{true, true, "TopFrameShort", &FrameOffsets::topShort, 0}, Case{true, false, "TopFrameRight", &FrameOffsets::topRight, 20},
          Case{false, true, "TopFrameLeft", &FrameOffsets::topLeft, -10},
          Case{false, false, "TopFrameLong", &FrameOffsets::topLong, -10}}) {
        SCOPED_TRACE(c.top);
        const std::size_t before = play.trace.size();
        game.MainStates.winCycle->Ext<ClusterWinCycle>().DrawBorder(1, 1, c.left, c.right, true, false);
        const std::vector<std::string> drawn(play.trace.begin() + before, play.trace.end());
        ASSERT_FALSE(drawn.empty());
        // The top piece is the last one traced, after any side pieces of the same call. Its base
        // offset is read from the settings, so only the shift is fixed here.
        EXPECT_THAT(drawn.back(),
                    HasSubstr(fmt::format("\"{}\" {} {} ", c.top, 160 + (offsets.*c.offset).x + c.shift, 85 + (offsets.*c.offset).y)));
    }
}

TEST(ClusterTexts, TouchScreensUseTheClusterKeysAndCountSymbolPositions) {
    Play play(PackConfig("clustertallex"), "TABLET/VRX");
    Game& game = play.game();
    host::Award award;
    award.win = 2500;
    EXPECT_EQ(game.MainUtility->DescribeAward->DescribeScatterWin(award), "InGame.WinClustertallex");
    EXPECT_EQ(game.SystemText->BetMessage(), "InGame.PlayingSymbols");
    // ShowLines writes its text into the left message, which is read only after this call.
    game.SystemText->Update->ShowLines();
    EXPECT_EQ(game.MainUtility->messages.left.text, "InGame.WinClustertallexNoPayout");
}

// The pack's own bet message, on every publisher: it asks nothing of the platform's, and its bet is in the host's format.
TEST(ClusterTexts, EveryPublisherTakesThePacksBetMessageWithTheBetInTheHostsFormat) {
    // Static, so that the lambda below can count without capturing anything. It outlives each pass
    // and is therefore reset for every platform.
    static int platformAsked = 0;
    for (const std::string_view platform : {"TABLET/VRX", "TABLET/RAZ"}) {
        SCOPED_TRACE(platform);
        Play play(PackConfig("clustertallex", fmt::format("platforms = [\"{}\"]\n", platform)), platform);
        Game& game = play.game();
        platformAsked = 0;
        game.SystemText->Ext<MobileBetMessage>().GroupPaysBet = [](SystemText&, const Money&) {
            ++platformAsked;
            return std::string("the platform's");
        };
        EXPECT_EQ(game.SystemText->BetMessage(), "InGame.PlayingSymbols");
        // Read after BetMessage has run. A variable that is absent makes at() throw, which fails
        // the test.
        const auto& variables = play.session.host.Screen("Main").variables();
        EXPECT_EQ(variables.at("BET"), MobileMoney(game, game.Stage->GetBet()));
        EXPECT_EQ(variables.at("SYMBOLS"), std::to_string(game.Utility().GetNumberOfLines()));
        EXPECT_EQ(platformAsked, 0);
    }
}

}  // namespace
}  // namespace rw::test
