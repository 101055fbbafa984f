#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/State.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "games/QIM017/TumblingGame.h"
#include "tests/games/QIM017/TumblingGameTest.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

struct Placement {
    const char* game;
    const char* symbol;
    double dx, dy, sx, sy;
};

// The bonus symbol plays on its corner in QIM017's main stage only; QIM018's specials keep the main scale, its others the
// royal one, all on their corners.
TEST(QIM017Symbols, EachGamePlacesAndScalesItsCellMovies) {
    const Placement cases[] = {
        {"game-QIM017", "B1", 0, 0, 1.1, 1.2}, {"game-QIM017", "M1", -16, -12, 1.1, 1.2}, {"game-QIM017", "F9", -16, -12, 1.1, 1.2},
        {"game-QIM018", "B1", 0, 0, 1.1, 1.2}, {"game-QIM018", "M1", 0, 0, 1.1, 1.2},     {"game-QIM018", "F9", 0, 0, 0.9, 0.8},
    };
    for (const Placement& placement : cases) {
        Cell cell(placement.game, placement.symbol);
        EXPECT_TRUE(cell.game.Symbol->Animate(2, 2, Cat(placement.symbol, "Loop"), false)) << placement.game << placement.symbol;
        EXPECT_THAT(
            Draws(cell.play, Cat(placement.symbol, "Loop")),
            testing::ElementsAre(At(cell.corner.x + placement.dx, cell.corner.y + placement.dy, cell.Layer(), placement.sx, placement.sy)))
            << placement.game << " " << placement.symbol;
        EXPECT_TRUE(cell.game.Symbol->Ext<CellMovies>().isAnimating);
    }
}

// A pop-up scales and shifts each direction given both its scale and its offset, unless the movie is oversized.
TEST(QIM017Symbols, APopUpAppliesOnlyWhereBothItsScaleAndOffsetAreGiven) {
    Cell cell("game-QIM018", "M1");
    Symbol& symbol = *cell.game.Symbol;
    symbol.Animate(2, 2, "M1Loop", false, 7, 2.0, 3.0, 10.0, std::nullopt);
    symbol.Animate(2, 2, "M1Loop", true, std::nullopt, 2.0, 3.0, 10.0, 20.0);
    symbol.Animate(2, 2, "M1Loop", false, std::nullopt, 2.0, 3.0, 0.0, 20.0);
    EXPECT_THAT(Draws(cell.play, "M1Loop"), testing::ElementsAre(At(cell.corner.x + 10, cell.corner.y, 7, 2.2, 1.2),
                                                                 At(cell.corner.x, cell.corner.y, cell.Layer(), 1.1, 1.2),
                                                                 At(cell.corner.x, cell.corner.y + 20, cell.Layer(), 2.2, 3.6)));
}

// The movie goes to the stage without asking whether the stage has it, and plays until the stage's done-query says it is
// done: a stage that denies having the movie still draws it, and one that lacks it reports it done at once.
TEST(QIM017Symbols, AMovieIsDrawnUnaskedAndPlaysUntilTheStageReportsItDone) {
    for (const char* config : {"game-QIM017", "game-QIM018"}) {
        Cell cell(config, "M1");
        cell.game.Stage->MovieExists = [](Surface&, std::string_view) { return false; };
        EXPECT_TRUE(cell.game.Symbol->Animate(2, 2, "M1Loop", false)) << config;
        EXPECT_TRUE(cell.game.Symbol->Ext<CellMovies>().isAnimating) << config;
        EXPECT_EQ(Draws(cell.play, "M1Loop").size(), 1u) << config;
        EXPECT_FALSE(cell.game.Symbol->Animate(2, 2, "NoSuchMovie", false)) << config;
        EXPECT_FALSE(cell.game.Symbol->Ext<CellMovies>().isAnimating) << config;
    }
}

// Three royals explode at the royal explode scale: QIM017 shifts them by both offsets, QIM018 by the animation offset.
TEST(QIM017Explode, RoyalsExplodeAtTheirScaleAndEachGamesOffsets) {
    for (const auto& [config, dx, dy] : {std::tuple{"game-QIM017", -20.0, -18.0}, {"game-QIM018", -16.0, -12.0}}) {
        Play play(PackConfig(config));
        ASSERT_TRUE(play.Enter("royal-explode", "Main:explode"));
        const CellPoint& corner = ActiveSettings(play.game()).Cell(1, 2);
        const std::vector<std::string> draws = Draws(play, "F5Explode");
        ASSERT_FALSE(draws.empty()) << config;
        EXPECT_EQ(draws[0], At(corner.x + dx, corner.y + dy, play.game().Layer("SymbolAnimation"), 0.7, 0.6)) << config;
    }
}

// The still screen ends at 2.5 s; the stages swap at the layout's outro time, or at the end when that comes later.
TEST(QIM017BonusComplete, TheStillScreenSwapsAtTheOutroTimeAndEndsAtTwoAndAHalfSeconds) {
    for (const auto& [swap, expected] : {std::pair{"1.5", 1.5}, {"4", 2.5}}) {
        const WayOut out = BonusCompleteTimes(
            PackConfig("game-QIM017", fmt::format("[layout.PRESENTATION]\nSWAP_STAGE_OUTRO_TIME = \"{}\"\n", swap)), "bonus-complete");
        EXPECT_NEAR(out.swap, expected, 0.05) << swap;
        EXPECT_NEAR(out.end, 2.5, 0.05) << swap;
        EXPECT_TRUE(out.sprite);
    }
}

// QIM018's intro sound, longer than the intro movie, stops with it.
TEST(QIM018Intro, TheIntroSoundStopsWithTheIntro) {
    Play play(PackConfig("game-QIM018"));
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    play.session.Step();
    const auto time = [](const std::string& line) { return std::stod(line.substr(line.find(' ') + 1)); };
    const std::vector<std::string> played = play.Lines({"Slot.PlaySound \"TransitionIntro\""}), stopped = play.Lines({"Slot.StopVoice"});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_EQ(stopped.size(), 1u);
    // The movie of two seconds ends the intro, and the sound of five with it.
    EXPECT_NEAR(time(stopped[0]) - time(played[0]), 2, 0.05);
}

}  // namespace
}  // namespace rw::test
