#include <gmock/gmock.h>

#include <sstream>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// One draw of the stack movie as the trace gives it.
struct Drawn {
    double x = 0, y = 0, layer = 0, scaleX = 0, scaleY = 0, left = 0, right = 0;
};

Drawn LastDraw(const Play& play, std::string_view movie) {
    const std::vector<std::string> lines = play.Lines({Cat("movie \"", movie, "\" ")});
    if (lines.empty()) return {};
    std::istringstream words(lines.back().substr(lines.back().find(Cat("\"", movie, "\"")) + movie.size() + 2));
    Drawn drawn;
    std::string color, source;
    words >> drawn.x >> drawn.y >> drawn.layer >> drawn.scaleX >> drawn.scaleY >> color >> source;
    std::replace(source.begin(), source.end(), ',', ' ');
    std::istringstream rect(source);
    double top = 0;
    rect >> drawn.left >> top >> drawn.right;
    return drawn;
}

struct QIM061Stacks : testing::Test {
    Play play{PackConfig("game-QIM061")};
    Game& game = play.game();
    const Settings& settings = ActiveSettings(game);
    // The layout's SUPERSTACK_SCALE, and the movie's size.
    const double addX = 0.1, addY = 0.05, width = 1212, height = 620;

    Drawn Draw(int startReel, int reels, std::optional<double> offset = 0.0) {
        const SuperStack stack{.startReel = startReel, .width = reels, .symbolName = "M1"};
        SuperStackDrawingOf(game).AnimateCroppedSuperStack(stack, "M1SuperStack", std::nullopt, offset, 1.0, 1.0, 0.0, 0.0);
        return LastDraw(play, "M1SuperStack");
    }
    double Span(int startReel, int reels) const {
        return settings.Cell(startReel + reels - 1, 1).x + settings.symbolWidth - settings.Cell(startReel, 1).x;
    }
};

// The reel window's scale, enlarged by the layout, cuts a slice that the draw stretches back over the stack's span.
TEST_F(QIM061Stacks, TheSliceSpansTheStackAtTheAdjustedScale) {
    const Area& window = game.Platform->Settings->reelArea;
    const double sx = window.width / width + addX, sy = window.height / height + addY;
    for (const int reels : {3, 6}) {
        const Drawn drawn = Draw(1, reels);
        EXPECT_DOUBLE_EQ(drawn.scaleX, sx) << reels;
        EXPECT_DOUBLE_EQ(drawn.scaleY, sy) << reels;
        EXPECT_NEAR((drawn.right - drawn.left) * sx, Span(1, reels), sx) << reels;
        EXPECT_NEAR((drawn.left + drawn.right) / 2, width / 2, 1e-9) << reels;
        EXPECT_DOUBLE_EQ(drawn.x, settings.Cell(1, 1).x);
        EXPECT_DOUBLE_EQ(drawn.y, settings.reelStripStart.y);
    }
    // Taller than the reel window: the movie overhangs its bottom edge.
    EXPECT_GT(height * sy, window.height);
}

// Wherever a stack lies, it shows the movie's middle; the offset moves the slice, and the layer stays one above the movies.
TEST_F(QIM061Stacks, EveryStackOfAWidthShowsTheSameMiddleSlice) {
    const Drawn left = Draw(1, 3), right = Draw(4, 3);
    EXPECT_DOUBLE_EQ(left.left, right.left);
    EXPECT_DOUBLE_EQ(left.right, right.right);
    EXPECT_DOUBLE_EQ(right.x, settings.Cell(4, 1).x);
    EXPECT_EQ(left.layer, game.Layer("SymbolAnimation") + 1);
    const Drawn shifted = Draw(1, 3, 40.0);
    EXPECT_DOUBLE_EQ(shifted.left, left.left + 40);
}

// Both stages show stacks though the layout enables them in neither; the free games draw the cut movie as the main stage.
TEST(QIM061Play, StacksShowInBothStagesWhateverTheLayoutSays) {
    Play play(PackConfig("game-QIM061"));
    EXPECT_TRUE(play.game().MainUtility->stackMovies);
    EXPECT_TRUE(play.game().BonusUtility->stackMovies);
    play.Settle("superstack-bonus", 200000);
    EXPECT_FALSE(play.Lines({"draw Bonus.movie \"M1SuperStack\""}).empty());
    EXPECT_FALSE(play.Lines({"sound Bonus.PlaySound \"M1SuperStack\""}).empty());
}

TEST(QIM061Settings, BothStagesHaveTheirBezelAndMoviesLoopAtTheLayoutsScale) {
    Play play(PackConfig("game-QIM061"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_TRUE(settings.animationsLayout);
    EXPECT_TRUE(settings.animationsLoop);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationScale.x, 0.78);
    ASSERT_TRUE(settings.scale);
    EXPECT_DOUBLE_EQ(settings.scale->For("Bonus").x, 1366.0 / 1024);
    EXPECT_DOUBLE_EQ(settings.scale->For("Main").y, 768.0 / 768);
    EXPECT_DOUBLE_EQ(settings.Cell(6, 4).y, settings.reelStripStart.y + 3 * settings.symbolHeight);
}

}  // namespace
}  // namespace rw::test
