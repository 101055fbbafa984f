#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "features/TUMBLING/Tumbling.h"
#include "games/QIM017/TumblingGame.h"
#include "host/Entry.h"
#include "tests/games/QIM017/TumblingGameTest.h"

namespace rw::test {
namespace {

struct Placement {
    const char* game;
    const char* stage;
    const char* symbol;
    double dx, dy, sx, sy;
};

// The special symbols: QIM015's shifted by the animation offset at the main scale on both stages, QIM016's on their corners
// at each stage's scale; any other symbol (the royal F5 among them) on its corner at the royal scale, whatever its movie.
TEST(QIM015Symbols, EachGamePlacesItsCellMoviesBySymbolAndStage) {
    const Placement cases[] = {
        {"game-QIM015", "Main", "M1", -16, -12, 1.1, 1.2},  {"game-QIM015", "Bonus", "M1", -16, -12, 1.1, 1.2},
        {"game-QIM015", "Bonus", "B1", -16, -12, 1.1, 1.2}, {"game-QIM015", "Bonus", "F5", 0, 0, 0.9, 0.8},
        {"game-QIM016", "Main", "M1", 0, 0, 1.1, 1.2},      {"game-QIM016", "Bonus", "M1", 0, 0, 2, 2},
        {"game-QIM016", "Main", "F5", 0, 0, 0.9, 0.8},      {"game-QIM016", "Bonus", "F9", 0, 0, 0.9, 0.8},
    };
    for (const Placement& placement : cases) {
        const std::string where = Cat(placement.game, " ", placement.stage, " ", placement.symbol);
        for (const std::string& movie : {Cat(placement.symbol, "Win"), Cat(placement.symbol, "WinCycle")}) {
            Cell cell(placement.game, placement.symbol, placement.stage);
            ASSERT_EQ(cell.game.StageName(), placement.stage);
            cell.game.Symbol->Animate(2, 2, movie, false);
            EXPECT_THAT(Draws(cell.play, movie), testing::ElementsAre(At(cell.corner.x + placement.dx, cell.corner.y + placement.dy,
                                                                         cell.Layer(), placement.sx, placement.sy)))
                << where << " " << movie;
        }
    }
}

// A pop-up of 1.2 scales the chosen pair and moves the point, unless the movie is oversized; QIM016's bridge then halves
// the scale, and QIM015 pays the bridge no heed.
TEST(QIM015Symbols, APopUpThenTheBridgeScaleTheChosenPair) {
    for (const auto& [config, bridge] : {std::pair{"game-QIM015", 1.0}, {"game-QIM016", 0.5}}) {
        Cell cell(PackConfig(config, "xbridge = 0.5\n"), "F9");
        Symbol& symbol = *cell.game.Symbol;
        symbol.Animate(2, 2, "F9Win", false, std::nullopt, 1.2, 1.2, -10.0, -20.0);
        symbol.Animate(2, 2, "F9Win", true, std::nullopt, 1.2, 1.2, -10.0, -20.0);
        EXPECT_THAT(Draws(cell.play, "F9Win"),
                    testing::ElementsAre(At(cell.corner.x - 10, cell.corner.y - 20, cell.Layer(), 0.9 * 1.2 * bridge, 0.8 * 1.2 * bridge),
                                         At(cell.corner.x, cell.corner.y, cell.Layer(), 0.9 * bridge, 0.8 * bridge)))
            << config;
    }
}

// A movie plays until the frame on which the stage reports it done; one that the stage lacks is not waited on.
TEST(QIM015Symbols, AMovieIsPlayingUntilTheStageReportsItDone) {
    Cell cell("game-QIM016", "M2");
    int frames = 0;
    while (cell.game.Symbol->Animate(2, 2, "M2Win", false) && frames < 10000) {
        EXPECT_TRUE(cell.game.Symbol->Ext<CellMovies>().isAnimating);
        cell.play.session.Step();
        ++frames;
    }
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 10000);
    EXPECT_TRUE(cell.game.Stage->MovieIsDone("M2Win"));
    EXPECT_FALSE(cell.game.Symbol->Ext<CellMovies>().isAnimating);
    EXPECT_FALSE(cell.game.Symbol->Animate(2, 2, "NoSuchMovie", false));
    EXPECT_TRUE(Draws(cell.play, "NoSuchMovie").empty());
}

struct ExplodeCase {
    const char* config;
    const char* gaffe;
    const char* state;
    const char* movie;
    int segment;
    double sx, sy;
};

// At the animation offset: QIM015 at the main movie scale for royals and specials alike, QIM016 at the explode scale and the
// royal explode scale for F4 to F6, halved by the bridge; the bonus stage's copy of the state draws as the main one, not at
// the bonus movie scale.
TEST(QIM015Explode, EachGameExplodesAtItsScale) {
    const ExplodeCase cases[] = {
        {"game-QIM015", "royal-explode", "Main:explode", "F5Explode", 2, 1.1, 1.2},
        {"game-QIM015", "big-cascade", "Main:explode", "M1Explode", 1, 1.1, 1.2},
        {"game-QIM016", "royal-explode", "Main:explode", "F5Explode", 2, 0.7, 0.6},
        {"game-QIM016", "big-cascade", "Main:explode", "M1Explode", 1, 1.3, 1.4},
        {"game-QIM016", "special-bonus", "Bonus:explode", "M1Explode", 1, 1.3, 1.4},
        {"game-QIM016-bridge", "royal-explode", "Main:explode", "F5Explode", 2, 0.35, 0.3},
    };
    for (const ExplodeCase& c : cases) {
        Play play(PackConfig(c.config));
        ASSERT_TRUE(play.Enter(c.gaffe, c.state)) << c.config << " " << c.state;
        const CellPoint& corner = ActiveSettings(play.game()).Cell(1, c.segment);
        const std::vector<std::string> draws = Draws(play, c.movie);
        ASSERT_FALSE(draws.empty()) << c.config << " " << c.movie;
        EXPECT_EQ(draws[0], At(corner.x - 16, corner.y - 12, play.game().Layer("SymbolAnimation"), c.sx, c.sy))
            << c.config << " " << c.movie;
    }
}

// Called once its movie is done, QIM015's explode drawing draws nothing; QIM016's still draws. Both answer false.
TEST(QIM015Explode, ADoneMovieIsDrawnByQIM016Only) {
    for (const auto& [config, draws] : {std::pair{"game-QIM015", 0u}, {"game-QIM016", 1u}}) {
        Play play(PackConfig(config));
        ASSERT_TRUE(play.Enter("royal-explode", "Main:explode")) << config;
        GameStage& stage = *play.game().Stage;
        for (int frame = 0; frame < 10000 && !stage.MovieIsDone("F5Explode"); ++frame) play.session.Step();
        ASSERT_TRUE(stage.MovieIsDone("F5Explode")) << config;
        play.trace.clear();
        EXPECT_FALSE(StageExplode(play.game())->DrawSymbolMovieAtPosition(1, 2, "F5Explode", false)) << config;
        EXPECT_EQ(Draws(play, "F5Explode").size(), draws) << config;
    }
}

// A bonus that wins no more than the bet ends on QIM015's still screen: 4 s, with the swap at the layout's outro time, or at
// once when the layout has none.
TEST(QIM015BonusComplete, TheStillScreenShowsForFourSeconds) {
    dev::Config noOutroTime = PackConfig("game-QIM015");
    noOutroTime.layout.Erase("PRESENTATION.SWAP_STAGE_OUTRO_TIME");
    for (const auto& [config, swap] : {std::pair{PackConfig("game-QIM015"), 1.5}, {noOutroTime, 0.0}}) {
        const WayOut out = BonusCompleteTimes(config, "bonus-complete");
        EXPECT_NEAR(out.swap, swap, 0.05);
        EXPECT_NEAR(out.end, 4.0, 0.05) << swap;
        EXPECT_TRUE(out.sprite) << swap;
    }
}

// Both bonus stages show the logo alone; QIM015's main stage has no bet-level banner to switch on.
TEST(QIM015Banners, TheBonusShowsTheLogoAlone) {
    for (const char* config : {"game-QIM015", "game-QIM016"}) {
        Play play(PackConfig(config));
        play.Round("special-bonus", 200000);
        EXPECT_FALSE(play.Lines({"Bonus.sprite \"Logo\""}).empty()) << config;
        for (const char* banner : {"LogoBanner", "FGBanner", "GameFeatureBanner"})
            EXPECT_TRUE(play.Lines({Cat("Bonus.sprite \"", banner, "\"")}).empty()) << config << " " << banner;
    }
    Play play(PackConfig("game-QIM015"));
    host::OnBetLevelChange(play.game(), 3);
    for (int frame = 0; frame < 600; ++frame) play.session.Step();
    EXPECT_TRUE(play.Lines({"\"VorpelBanner\""}).empty());
}

// The template's cells with rows that touch; the movies scale as the symbols do.
TEST(QIM015Settings, RowsTouchAndMoviesScaleAsTheSymbols) {
    const std::string layout =
        "[layout.SYMBOL]\nWIDTH = \"200\"\nHEIGHT = \"150\"\n[layout.DIVIDER]\nWIDTH = \"10\"\nHEIGHT = \"30\"\n"
        "[layout.REELS_TOP_LEFT]\nX = \"100\"\nY = \"80\"\n";
    for (const char* config : {"game-QIM015", "game-QIM016"}) {
        Play play(PackConfig(config, layout));
        Settings& settings = ActiveSettings(play.game());
        EXPECT_EQ(settings.Cell(2, 3).x, 310) << config;
        EXPECT_EQ(settings.Cell(2, 3).y, 380) << config;
        EXPECT_EQ(settings.dividerX[2], 300) << config;
        EXPECT_EQ(settings.dividerY[3], 380) << config;
        EXPECT_EQ(settings.horizontalAnimationScale, settings.horizontalSymbolScale) << config;
        EXPECT_EQ(settings.verticalAnimationScale, settings.verticalSymbolScale) << config;
        EXPECT_FALSE(settings.animationsShouldScale) << config;
    }
}

}  // namespace
}  // namespace rw::test
