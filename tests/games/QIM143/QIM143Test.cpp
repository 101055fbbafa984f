#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

double TimeOf(const std::string& line) {
    return std::stod(line.substr(line.find(' ') + 1));
}

// Each stage's bezel from its own tag; touching rows, movies half a cell up and to the left, the panel's feature positions.
TEST(QIM143Settings, EachStageHasItsOwnBezel) {
    Play play(PackConfig("game-QIM143"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.backgroundDimensions.at("Main").Height, 940);
    EXPECT_DOUBLE_EQ(settings.backgroundDimensions.at("Bonus").Height, 900);
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Main").y, -20);
    EXPECT_DOUBLE_EQ(settings.backgroundOffsets->at("Bonus").y, 0);
    EXPECT_DOUBLE_EQ(settings.dividerHeight, 0);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.x, -112);
    EXPECT_DOUBLE_EQ(settings.symbolAnimationOffset.y, -112);
    EXPECT_DOUBLE_EQ(settings.transitionOffset.y, -124);
    EXPECT_EQ(settings.FeatureIndicators, -1);
}

// The bonus total shows only from 3 s to 5 s of the math screen; a bonus that pays nothing takes the bonus complete.
TEST(QIM143Mathscreen, TheTotalShowsFromThreeToFiveSecondsAndAnEmptyBonusCompletes) {
    {
        Play play(PackConfig("game-QIM143"));
        play.Start("bonus-big-win");
        ASSERT_TRUE(play.Until("Main:returnFromBonus", 40000));
        const std::vector<std::string> movie = play.Lines({"movie \"BonusToMathscreen\""});
        const std::vector<std::string> shown = play.Lines({"string \"TotalBonusWin\""});
        ASSERT_FALSE(movie.empty());
        ASSERT_FALSE(shown.empty());
        const auto seconds = [&](const std::string& line) { return TimeOf(line) - TimeOf(movie.front()); };
        EXPECT_GE(seconds(shown.front()), 2.9);
        EXPECT_LE(seconds(shown.back()), 5.1);
    }
    Play play(PackConfig("game-QIM143"));
    play.Round("bonus-no-win", 40000);
    EXPECT_FALSE(play.Lines({"movie \"BonusComplete\""}).empty());
    EXPECT_THAT(play.Lines({"movie \"BonusToMathscreen\""}), IsEmpty());
}

// Leaving the win cycle puts the symbol movies back on their own layer and shows every symbol again.
TEST(QIM143WinCycle, ItsEndRestoresTheAnimationLayerAndTheSymbols) {
    Play play(PackConfig("game-QIM143"));
    Game& game = play.game();
    const int layer = game.Layer("SymbolAnimation");
    play.Start("big-win");
    ASSERT_TRUE(play.Until("Main:winCycle"));
    play.session.Step();
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    EXPECT_EQ(game.Layer("SymbolAnimation"), layer);
    for (const List<SymbolCell>& reel : game.MainUtility->SymbolAttr())
        for (const SymbolCell& cell : reel) EXPECT_TRUE(cell.show);
}

}  // namespace
}  // namespace rw::test
