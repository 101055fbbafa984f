#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::HasSubstr;

// A bonus movie asked for on a layer of its own and without scales plays on the cell's corner at the symbol scale, and the
// main stage draws no capture overlay.
TEST(QIM029Symbols, BonusMoviesPlayAtTheSymbolScaleOnTheCellsCorner) {
    Play play(PackConfig("game-QIM029"));
    Game& game = play.game();
    play.trace.clear();
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(3, 2);
    game.Symbol->Animate(3, 2, "B1Win", true, 9);
    const std::vector<std::string> draws = play.Lines({"movie \"B1Win\""});
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_THAT(draws[0], HasSubstr(fmt::format("\"B1Win\" {:g} {:g} {} {:g} {:g}", cell.x, cell.y, game.Layer("SymbolAnimation"),
                                                settings.horizontalSymbolScale, settings.verticalSymbolScale)));
    EXPECT_TRUE(play.Lines({"WebCapture"}).empty());
    // In the bonus the game's own overlay goes on reel 3, row 2, over a bonus movie that passes the feature by.
    game.Stage = game.BonusStage;
    for (const auto& [segment, overlays] : {std::pair{1, 0u}, {2, 1u}}) {
        play.trace.clear();
        game.Symbol->Animate(3, segment, "B1Win", false, std::nullopt);
        EXPECT_EQ(play.Lines({"WebCapture"}).size(), overlays) << segment;
    }
}

// The retrigger's own frame only chooses, and draws nothing: from 98 games on the limit's pop-up, else the games added.
TEST(QIM029Retrigger, TheLimitShowsFromNinetyEightGames) {
    Play play(PackConfig("game-QIM029"));
    Game& game = play.game();
    State& retrigger = *game.TransitionStates.Find("Retrigger");
    for (const auto& [meter, popUp] : {std::pair{97, "FreeSpins"}, {98, "Limit"}, {120, "Limit"}}) {
        game.BonusUtility->totalFreeSpinsMeter = meter;
        play.trace.clear();
        EXPECT_EQ(retrigger()->Name, popUp) << meter;
        EXPECT_TRUE(play.Lines({"draw "}).empty()) << meter;
    }
}

// The platform's reel area, where swipes on the reels count, follows the reels of the stage computed.
TEST(QIM029Settings, TheBonusReelsHaveTheirOwnPositionAndThePayTableSixPages) {
    Play play(PackConfig("game-QIM029"));
    Game& game = play.game();
    Settings& settings = *game.Settings_Definition;
    const Area& reelArea = game.Platform->Settings->reelArea;
    settings.CalculateSettings(SegmentCounts(game, "Main"), "Bonus");
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).x, 140);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).y, 95);
    EXPECT_DOUBLE_EQ(reelArea.x, 140);
    settings.CalculateSettings(SegmentCounts(game, "Main"), std::nullopt);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).x, 120);
    EXPECT_DOUBLE_EQ(reelArea.x, 120);
    EXPECT_EQ(game.PAYTABLE_IMAGES, 6);
}

// The intro's three parts lead into the free games, where every movie on the centre cell carries the overlay.
TEST(QIM029Play, TheIntroShowsSevenAndTheBonusCentreCellCarriesTheOverlay) {
    Play play(PackConfig("game-QIM029"));
    play.Settle("capture-one", 200000);
    EXPECT_FALSE(play.Lines({"string \"TranIntroFont\" \"7\""}).empty());
    EXPECT_FALSE(play.Lines({"movie \"TransitionOutro\""}).empty());
    EXPECT_FALSE(play.Lines({"WebCapture"}).empty());
}

// The pop-up lies on the intro's layer, which the configuration sets apart from the retrigger's own.
TEST(QIM029Play, ARetriggerShowsTheGamesAddedOnTheIntrosLayer) {
    Play play(PackConfig("game-QIM029"));
    Game& game = play.game();
    ASSERT_NE(TransitionLayer(game, "TransitionIntoBonus"), TransitionLayer(game, "Retrigger"));
    play.Settle("retrigger", 200000);
    const std::vector<std::string> popUps = play.Lines({"RetriggerMessagePrompt01"});
    ASSERT_FALSE(popUps.empty());
    for (const std::string& line : popUps)
        EXPECT_THAT(line, HasSubstr(fmt::format("\"RetriggerMessagePrompt01\" 0 0 {} ", TransitionLayer(game, "TransitionIntoBonus"))));
    EXPECT_TRUE(play.Lines({"RetriggerMessagePrompt02"}).empty());
}

// With 98 games won, the first free game's retrigger shows the limit's pop-up and its "98", for 3 s.
TEST(QIM029Play, ARetriggerAtTheLimitShowsNinetyEight) {
    Play play(PackConfig("game-QIM029-limit"));
    play.Start("retrigger");
    ASSERT_TRUE(play.Until("Bonus:Limit"));
    ASSERT_TRUE(play.Until("Bonus:freeSpinMeterRollup"));
    const std::vector<std::string> shown = play.Lines({"RetriggerMessagePrompt02"});
    EXPECT_NEAR(static_cast<double>(shown.size()) / 60, 3, 0.05);
    EXPECT_FALSE(play.Lines({"string \"PopUpSmall\" \"98\""}).empty());
    EXPECT_TRUE(play.Lines({"RetriggerMessagePrompt01"}).empty());
}

}  // namespace
}  // namespace rw::test
