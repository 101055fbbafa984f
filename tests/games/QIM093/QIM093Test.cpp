// The game QIM093 on the development host: symbol movies clipped to their independent cell, drawn on the stage only while
// they play.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

struct QIM093 : Play {
    QIM093() : Play(PackConfig("game-QIM093")) {}
    std::size_t Count(std::string_view text) const { return Lines({text}).size(); }
};

// Independent reel 2 is the second cell of display reel 1: its movie is drawn at that cell, on the stage and not on the
// symbol surface.
TEST(QIM093Test, AnIndependentReelsMovieIsDrawnAtItsDisplayCellOnTheStage) {
    QIM093 play;
    Game& game = play.game();
    EXPECT_TRUE(game.Reel->AnimateSymbol(2, 1, "B1SmartLoop", 0, 0));
    const std::vector<std::string> drawn = play.Lines({"draw Main.movie \"B1SmartLoop\""});
    ASSERT_THAT(drawn, SizeIs(1));
    const CellPoint& cell = ActiveSettings(game).Cell(1, 2);
    EXPECT_THAT(drawn.front(), testing::HasSubstr(fmt::format(" {} {} ", cell.x, cell.y)));
    EXPECT_THAT(play.Lines({"Slot.movie \"B1SmartLoop\""}), IsEmpty());
}

// Called directly: a movie is drawn while it plays and, once at its end, is neither drawn nor playing until it is rewound.
TEST(QIM093Test, AFinishedMovieDrawsNothingUntilItIsRewound) {
    QIM093 play;
    Game& game = play.game();
    Reel& reel = *game.Reel;
    const auto animate = [&] { return reel.AnimateSymbol(1, 1, "B1SmartLoop", 0, 0); };
    EXPECT_TRUE(animate());
    const std::size_t drawn = play.Count("draw Main.movie \"B1SmartLoop\"");
    for (int frame = 0; frame < 200 && animate(); ++frame) play.session.Step();
    EXPECT_FALSE(animate());
    const std::size_t after = play.Count("draw Main.movie \"B1SmartLoop\"");
    EXPECT_GE(after, drawn);
    EXPECT_FALSE(animate());
    EXPECT_EQ(play.Count("draw Main.movie \"B1SmartLoop\""), after);
    game.Stage->RewindMovie("B1SmartLoop");
    EXPECT_TRUE(animate());
    EXPECT_FALSE(reel.AnimateSymbol(1, 1, "NoSuchMovie", 0, 0));
}

// A cell half a cell below its place, as while it moves: on independent reels its window is the one cell, so the lower half is
// cut off; on a stage without the flag the cell is taken as it is given, in a window of the whole reel, and nothing is cut.
TEST(QIM093Test, AMovingCellsMovieIsCutAtTheCellOnIndependentReelsOnly) {
    QIM093 play;
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    const double half = settings.symbolHeight / 2;
    const CellPoint& independent = settings.Cell(1, 2);
    const CellPoint& plain = settings.Cell(2, 1);
    const auto drawn = [&] {
        const std::vector<std::string> lines = play.Lines({"draw Main.movie \"B1SmartLoop\""});
        return lines.empty() ? std::string() : lines.back();
    };

    EXPECT_TRUE(game.Reel->AnimateSymbol(2, 1, "B1SmartLoop", 0, half));
    EXPECT_THAT(drawn(),
                testing::HasSubstr(fmt::format(" {} {} -5 1 1 - 0,0,{},", independent.x, independent.y + half, settings.symbolImageWidth)))
        << "the upper part only";
    // Half a cell above its place, the upper half is cut at the cell's top, not at the top of its display reel.
    EXPECT_TRUE(game.Reel->AnimateSymbol(2, 1, "B1SmartLoop", 0, -half));
    EXPECT_THAT(drawn(), testing::HasSubstr(fmt::format(" {} {} -5 1 1 - 0,", independent.x, independent.y))) << "the lower part only";
    game.Utility().independent = false;
    EXPECT_TRUE(game.Reel->AnimateSymbol(2, 1, "B1SmartLoop", 0, half));
    EXPECT_THAT(drawn(), testing::HasSubstr(fmt::format(" {} {} -5 1 1 - - ", plain.x, plain.y + half)));
}

}  // namespace
}  // namespace rw::test
