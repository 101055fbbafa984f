#include <gmock/gmock.h>

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM202/QIM202.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

int Count(const Play& play, std::string_view text) {
    return play.Lines({text}).size();
}

// The paylines drawn after the win cycle's first frame; the pre-show before it draws its own, up to that frame.
int WinCyclePaylines(const Play& play) {
    const int start = play.FrameOf("state Main:winCycle");
    if (start < 0) return 0;
    return std::ranges::count_if(play.Lines({"draw Main.line \"Payline"}),
                                 [&](const std::string& line) { return std::stoi(line) > start; });
}

// A mixed pay of M2, M4 and M2: each cell animates and cycles with its symbol's "Mix" movie, never the plain one.
TEST(QIM202Roads, AMixedPayPlaysTheMixMoviesInAnimateAndTheWinCycle) {
    Play play(PackConfig("family-QIM202"), "PROTOTYPE/VRX");
    play.Start("mixed-pay");
    ASSERT_TRUE(play.Until("Main:animate"));
    ASSERT_TRUE(play.Until("Main:winCycle"));
    for (int frame = 0; frame < 30; ++frame) play.session.Step();
    const int cycle = play.FrameOf("state Main:winCycle");
    EXPECT_GT(Count(play, "movie \"M2Mix\""), 0);
    EXPECT_GT(Count(play, "movie \"M4Mix\""), 0);
    EXPECT_EQ(Count(play, "movie \"M2\""), 0);
    EXPECT_EQ(Count(play, "movie \"M4\""), 0);
    EXPECT_GT(play.FrameOf("movie \"M2Mix\""), 0);
    EXPECT_GT(std::stoi(play.Lines({"movie \"M4Mix\""}).back()), cycle);
    EXPECT_TRUE(MixMatrixOf(*play.game().MainUtility).Marked(1, 1));
    EXPECT_TRUE(MixMatrixOf(*play.game().MainUtility).Marked(2, 1));
}

// The wild keeps its plain movies in a mixed pay; the M3 cell that a line shares with it animates with its "Mix" movie, and
// in the win cycle each award shows its own. The next spin clears every mark.
TEST(QIM202Roads, TheWildKeepsItsMoviesAndTheMarkWinsOnASharedCell) {
    Play play(PackConfig("family-QIM202"), "PROTOTYPE/VRX");
    play.Start("mixed-wild");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    const int cycle = play.session.frame;
    for (int frame = 0; frame < 400; ++frame) play.session.Step();
    EXPECT_GT(Count(play, "movie \"WW\""), 0);
    EXPECT_EQ(Count(play, "movie \"WWMix\""), 0);
    // The shared cell, reel 3 row 2: its "Mix" movie in animate, the line's plain movie in the win cycle.
    EXPECT_LT(play.FrameOf("movie \"M3Mix\" 583 234"), cycle);
    const std::vector<std::string> plainShared = play.Lines({"movie \"M3\" 583 234"});
    ASSERT_FALSE(plainShared.empty()) << "the line's own award cycles the plain movie";
    EXPECT_GT(std::stoi(plainShared.front()), cycle);
    const MixMarks& marks = MixMatrixOf(*play.game().MainUtility);
    EXPECT_FALSE(marks.Marked(1, 1)) << "the wild";
    EXPECT_TRUE(marks.Marked(3, 2));

    play.Round("no-win");
    EXPECT_FALSE(MixMatrixOf(*play.game().MainUtility).Marked(3, 2));
}

// Paylines follow the layout's switch alone: a real-money build with it off draws none in the win cycle.
TEST(QIM202Roads, ARealMoneyBuildDrawsNoPaylinesWithTheSwitchOff) {
    Play play(PackConfig("family-QIM202"), "SMARTPHONE/RAZ");
    play.Round("small-win");
    ASSERT_GE(play.FrameOf("state Main:winCycle"), 0);
    EXPECT_EQ(WinCyclePaylines(play), 0);
}

// The paylines follow the state's switch and the overlays under the cells the layout's: the low-quality mode turns the
// state's switch off while the layout's stays on, and a later layer may turn it on under a layout that has it off.
TEST(QIM202Roads, PaylinesFollowTheStateAndOverlaysTheLayout) {
    for (const bool state : {false, true}) {
        Play play(PackConfig("family-QIM202"), "PROTOTYPE/VRX");
        Game& game = play.game();
        game.MainStates.winCycle->ShowPaylines = state;
        game.LYT.Set("WINCYCLE.SHOW_PAYLINES", !state);
        game.MainStates.winCycle->DrawBackgroundOverlay.Wrap(
            [](Previous<&WinCycle::DrawBackgroundOverlay> previous, WinCycle& self, int reel, int segment) {
                self.game.Print("overlay {} {}", reel, segment);
                previous(self, reel, segment);
            });
        play.Round("small-win");
        ASSERT_GE(play.FrameOf("state Main:winCycle"), 0);
        EXPECT_EQ(WinCyclePaylines(play) > 0, state) << state;
        EXPECT_EQ(Count(play, "overlay ") > 0, !state) << state;
    }
}

// The collection points lie 40 pixels apart from the meters' x, all at y 8.
TEST(QIM202Roads, TheCollectionOffsetsFollowTheMeters) {
    Play play(PackConfig("family-QIM202"), "PROTOTYPE/VRX");
    const CollectionMeters& meters = play.game().Settings2->Ext<CollectionMeters>();
    ASSERT_EQ(meters.HP1CollectionOffsets.size(), 5);
    EXPECT_EQ(meters.HP1CollectionOffsets[1].x, 572);
    EXPECT_EQ(meters.HP1CollectionOffsets[5].x, 732);
    EXPECT_EQ(meters.HP2CollectionOffsets[1].x, 569);
    EXPECT_EQ(meters.HP2CollectionOffsets[5].y, 8);
    EXPECT_EQ(play.game().Settings2->horizontalSymbolScale, 1);
}

}  // namespace
}  // namespace rw::test
