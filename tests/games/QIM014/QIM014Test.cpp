#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The movies that the stage has, in place of the configuration's.
std::set<std::string, std::less<>> movies;
bool HasMovie(GameStage&, std::string_view name) {
    return movies.contains(name);
}

struct MovieCase {
    const char* symbol;
    std::set<std::string, std::less<>> movies;
    bool tumbling, animationsLoop;
    std::optional<std::string> expected;
};

// The bonus symbol's loop, else its win-cycle movie; on a tumbling stage the others' loop, else their plain movie, with
// no fall-back to another; the settings' looping animations play the plain movie even of the bonus symbol.
TEST(QIM014WinCycle, EachCellPlaysTheMovieOfTheGamesRule) {
    const MovieCase cases[] = {
        {"B1", {"B1", "B1Loop", "B1WinCycle"}, false, false, "B1Loop"},
        {"B1", {"B1", "B1WinCycle"}, false, false, "B1WinCycle"},
        {"B1", {"B1"}, false, false, std::nullopt},
        {"B1", {"B1", "B1Loop"}, false, true, "B1"},
        {"M1", {"M1", "M1Loop"}, true, false, "M1Loop"},
        {"M1", {"M1", "M1WinCycle"}, true, false, std::nullopt},
        {"M1", {"M1", "M1Loop", "M1WinCycle"}, false, false, "M1"},
        {"M1", {"M1WinCycle"}, false, false, std::nullopt},
    };
    for (const MovieCase& c : cases) {
        Play play(PackConfig("game-QIM014"));
        Game& game = play.game();
        movies = c.movies;
        game.Stage->MovieExists = HasMovie;
        const std::vector<std::string>& symbols = play.config.maths.symbols;
        game.Utility().VisibleSymbols[3][2] = int(std::ranges::find(symbols, c.symbol) - symbols.begin());
        game.Utility().tumbling = c.tumbling;
        ActiveSettings(game).animationsLoop = c.animationsLoop;
        // The bonus stage's win cycle is the main one's copy, with the same rule.
        for (WinCycle* winCycle : {&*game.MainStates.winCycle, &*game.BonusStates.winCycle})
            EXPECT_EQ(winCycle->GetMovieForPosition(3, 2), c.expected)
                << c.symbol << " tumbling " << c.tumbling << " loop " << c.animationsLoop << " "
                << fmt::format("{}", fmt::join(c.movies, ","));
    }
}

// A cell off the reels, which a host's award may name, has no movie.
TEST(QIM014WinCycle, ACellOffTheReelsHasNoMovie) {
    Play play(PackConfig("game-QIM014"));
    WinCycle& winCycle = *play.game().MainStates.winCycle;
    for (const auto& [reel, segment] : {std::pair{6, 1}, {1, 4}, {0, 1}})
        EXPECT_EQ(winCycle.GetMovieForPosition(reel, segment), std::nullopt) << reel << " " << segment;
}

// On tumbling reels the pack's own choice for the bonus symbol on the way back from the bonus (its movie without text) does
// not run: the game's rule replaces the whole member.
TEST(QIM014WinCycle, TheTumblingPacksChoiceDoesNotRun) {
    Play play(PackConfig("game-QIM014-tumbling"));
    Game& game = play.game();
    movies = {"B1", "B1Loop", "B1NoText"};
    game.Stage->MovieExists = HasMovie;
    const std::vector<std::string>& symbols = play.config.maths.symbols;
    game.Utility().VisibleSymbols[3][2] = int(std::ranges::find(symbols, "B1") - symbols.begin());
    game.Utility().returnFromBonus = true;
    ASSERT_TRUE(game.Utility().tumbling);
    EXPECT_EQ(game.MainStates.winCycle->GetMovieForPosition(3, 2), "B1Loop");
}

// A line that pays half the bet, with the layout's flash-below-bet switch on: its cells play their plain movies.
TEST(QIM014WinCycle, AWinBelowTheBetStillPlaysItsMovies) {
    Play play(PackConfig("game-QIM014"));
    play.Round("below-bet");
    EXPECT_THAT(play.Lines({"Main.movie \"F7\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"Main.movie \"F7WinCycle\""}), testing::IsEmpty());
}

struct StageCase {
    const char* stage;
    double symbolWidth, symbolHeight, startX, startY, divider, animationScale, backgroundScaleX, backgroundScaleY, backgroundX, backgroundY;
};

// Each stage's cells from its own tags at full size, rows touching; the symbols scale from their image size alone, the
// movies by the layout, and the bezel of the stage is the game's one background, placed by one point.
TEST(QIM014Settings, EachStageIsPlacedByItsOwnTags) {
    const StageCase cases[] = {
        {"Main", 232, 155, 130, 110, 10, 1, 1440.0 / 1024, 900.0 / 768, 0, 0},
        {"Bonus", 256, 256, 180, 140, 8, 0.9, 1400.0 / 1024, 880.0 / 768, 20, 10},
    };
    Play play(PackConfig("game-QIM014", "[layout.SYMBOL_BONUS]\nWIDTH = \"256\"\nHEIGHT = \"256\"\n"));
    Game& game = play.game();
    for (const StageCase& c : cases) {
        PublishSettings(game, c.stage);
        const Settings& settings = ActiveSettings(game);
        EXPECT_EQ(settings.screen.width, 1440) << c.stage;
        EXPECT_EQ(settings.screen.height, 900) << c.stage;
        EXPECT_EQ(settings.horizontalSymbolScale, c.symbolWidth / 256) << c.stage;
        EXPECT_EQ(settings.verticalSymbolScale, c.symbolHeight / 256) << c.stage;
        // Reel 2, row 3.
        EXPECT_EQ(settings.Cell(2, 3).x, c.startX + c.symbolWidth + c.divider) << c.stage;
        EXPECT_EQ(settings.Cell(2, 3).y, c.startY + 2 * c.symbolHeight) << c.stage;
        EXPECT_EQ(settings.dividerX[2], c.startX + c.symbolWidth) << c.stage;
        EXPECT_TRUE(settings.animationsLayout) << c.stage;
        EXPECT_EQ(settings.symbolAnimationScale.x, c.animationScale) << c.stage;
        EXPECT_EQ(settings.horizontalAnimationScale, 1) << c.stage;
        ASSERT_TRUE(settings.scale) << c.stage;
        EXPECT_TRUE(settings.scale->stages.empty()) << c.stage;
        EXPECT_EQ(settings.scale->For(c.stage).x, c.backgroundScaleX) << c.stage;
        EXPECT_EQ(settings.scale->For(c.stage).y, c.backgroundScaleY) << c.stage;
        EXPECT_FALSE(settings.backgroundOffsets) << c.stage;
        EXPECT_EQ(settings.backgroundX, c.backgroundX) << c.stage;
        EXPECT_EQ(settings.backgroundY, c.backgroundY) << c.stage;
        EXPECT_EQ(settings.transitionOffset.x, 0) << c.stage;
        EXPECT_EQ(settings.transitionOffset.y, 0) << c.stage;
    }
}

}  // namespace
}  // namespace rw::test
