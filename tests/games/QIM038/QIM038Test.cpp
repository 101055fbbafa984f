#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "games/QIM017/TumblingGame.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// "<x> <y> <layer> <scale x> <scale y>" of the last draw of the movie on the screen.
std::string LastDraw(const Play& play, std::string_view screen, std::string_view movie) {
    const std::vector<std::string> lines = play.Lines({Cat(screen, ".movie \"", movie, "\" ")});
    if (lines.empty()) return "none";
    std::istringstream words(lines.back().substr(lines.back().find(Cat("\"", movie, "\" ")) + movie.size() + 3));
    double x, y, sx, sy;
    int layer;
    words >> x >> y >> layer >> sx >> sy;
    return fmt::format("{:g} {:g} {} {:g} {:g}", x, y, layer, sx, sy);
}

struct Case {
    const char* movie;
    bool byTheGame;
};

// The layout's animation offset is -16, -28 and its scale 1.2, 1.1. The game's movies play at that offset from the corner,
// the earlier Animate's on the corner itself, both at the layout's scale.
TEST(QIM038Symbol, TheGameDrawsTheListedBonusSymbolMoviesOfEachStage) {
    for (const bool bonus : {false, true}) {
        Play play(PackConfig("game-QIM038", "[assets.movies]\nBO1Intro = [256, 256, 1]\n"));
        Game& game = play.game();
        if (bonus) {
            play.Start("retrigger");
            ASSERT_TRUE(play.Until("Bonus:spin"));
        }
        // The bonus symbol stands in the cell.
        game.Utility().VisibleSymbols[2][2] = 1;
        const CellPoint corner = ActiveSettings(game).Cell(2, 2);
        const int layer = game.Layer("SymbolAnimation");
        const std::string screen = bonus ? "Bonus" : "Main";
        for (const Case& c : {Case{"B1Explode", true}, Case{"B1Loop", bonus}, Case{"BO1Intro", bonus}, Case{"B1", bonus}}) {
            play.trace.clear();
            EXPECT_TRUE(game.Symbol->Animate(2, 2, c.movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
            EXPECT_TRUE(game.Symbol->Ext<CellMovies>().isAnimating);
            const double dx = c.byTheGame ? -16 : 0, dy = c.byTheGame ? -28 : 0;
            EXPECT_EQ(LastDraw(play, screen, c.movie), fmt::format("{:g} {:g} {} 1.2 1.1", corner.x + dx, corner.y + dy, layer))
                << screen << " " << c.movie;
        }
    }
}

// A pop-up's scale multiplies the offset as well as the movie.
TEST(QIM038Symbol, APopUpScalesTheOffsetAndAddsItsShift) {
    Play play(PackConfig("game-QIM038"));
    Game& game = play.game();
    const CellPoint corner = ActiveSettings(game).Cell(1, 1);
    game.Symbol->Animate(1, 1, "B1Explode", true, 3, 2.0, 0.5, 10.0, 20.0);
    EXPECT_EQ(LastDraw(play, "Main", "B1Explode"),
              fmt::format("{:g} {:g} {} 2.4 0.55", corner.x - 32 + 10, corner.y - 14 + 20, game.Layer("SymbolAnimation")));
}

// A listed movie goes to the bonus stage unasked and plays until the stage reports it done; one that the stage lacks is done
// at once.
TEST(QIM038Symbol, AListedMovieIsDrawnUnaskedUntilTheStageReportsItDone) {
    Play play(PackConfig("game-QIM038"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    game.Stage->MovieExists = [](Surface&, std::string_view) { return false; };
    play.trace.clear();
    EXPECT_TRUE(game.Symbol->Animate(2, 2, "B1Loop", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_TRUE(game.Symbol->Ext<CellMovies>().isAnimating);
    EXPECT_NE(LastDraw(play, "Bonus", "B1Loop"), "none");
    EXPECT_FALSE(game.Symbol->Animate(1, 1, "BO1Intro", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_FALSE(game.Symbol->Ext<CellMovies>().isAnimating);
}

// Where the symbols draw from the shared assets, the game's movies are still the stage's own.
TEST(QIM038Symbol, TheGamesMoviesAreTheStagesOwnWhereTheSymbolsAreShared) {
    Play play(PackConfig("game-QIM038", "[layout.PRESENTATION]\nUSE_SHARED_SYMBOL_ASSETS = \"TRUE\"\n"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:spin"));
    Game& game = play.game();
    ASSERT_EQ(game.SymbolDrawObject, game.Slot);
    const CellPoint corner = ActiveSettings(game).Cell(2, 2);
    play.trace.clear();
    EXPECT_TRUE(game.Symbol->Animate(2, 2, "B1Loop", false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(LastDraw(play, "Bonus", "B1Loop"),
              fmt::format("{:g} {:g} {} 1.2 1.1", corner.x - 16, corner.y - 28, game.Layer("SymbolAnimation")));
}

TEST(QIM038Settings, TheBonusSymbolsMoviesAreMovedBackByTheAnimationOffset) {
    Play play(PackConfig("game-QIM038"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_EQ(settings.symbolOffsets.find("B1")->second.animationOffset->x, 16);
    EXPECT_EQ(settings.symbolOffsets.find("B1")->second.animationOffset->y, 28);
    EXPECT_EQ(settings.transitionOffset.x, 168);
}

}  // namespace
}  // namespace rw::test
