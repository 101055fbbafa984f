#include <gmock/gmock.h>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "games/QIM082/QIM082.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// The pick reveals M2, symbol 3: the free spins draw "Background3" and "Bezel3" (a sprite at the origin on the bezel's
// layer), and the main stage the plain ones.
TEST(QIM082, TheBonusWearsTheTargetSymbolsBackgroundAndBezel) {
    Play play(PackConfig("game-QIM082"), "TABLET/VRX");
    ASSERT_TRUE(play.Enter("major-m2", "Main:PickLoop"));
    Game& game = play.game();
    const CellPoint& cell = game.Settings2->Cell(3, 2);
    play.Tap({cell.x + game.Settings2->symbolWidth / 2, cell.y + game.Settings2->symbolHeight / 2});
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_EQ(game.BonusUtility->Ext<StackLook>().StackNumber, 3);
    EXPECT_THAT(play.Lines({fmt::format("sprite \"Bezel3\" 0 0 {} ", game.Layer("Bezel"))}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"Background3\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"sprite \"Bezel\""}), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(play.Lines({"movie \"Bezel"}), testing::IsEmpty());
}

// A bonus stage drawn before any transition into it names its assets with -1.
TEST(QIM082, ABonusDrawnBeforeAnyTransitionUsesMinusOne) {
    Play play(PackConfig("game-QIM082"), "TABLET/VRX");
    Game& game = play.game();
    EXPECT_EQ(StackAsset(game, "Bezel"), "Bezel");
    game.Stage = game.BonusStage;
    EXPECT_EQ(StackAsset(game, "Bezel"), "Bezel-1");
    EXPECT_EQ(StackAsset(game, "Background"), "Background-1");
}

}  // namespace
}  // namespace rw::test
