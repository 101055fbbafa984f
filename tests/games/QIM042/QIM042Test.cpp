#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/Animate.h"
#include "features/STACKS/Stacks.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::IsEmpty;

// The name comes from the record alone: "B" for M1 and M2 over more than three reels, in both stages' animate states.
TEST(QIM042SuperStackSound, WideStacksOfM1AndM2HaveTheirSecondSound) {
    Play play(PackConfig("game-QIM042"));
    Game& game = play.game();
    struct Case {
        const char* symbol;
        int width;
        const char* sound;
    };
    for (const Case& c : {Case{"M1", 3, "M1Oversized"},
                          {"M1", 4, "M1OversizedB"},
                          {"M2", 3, "M2Oversized"},
                          {"M2", 6, "M2OversizedB"},
                          {"M3", 6, "M3Oversized"},
                          {"M11", 4, "M11Oversized"}}) {
        const SuperStack stack{.startReel = 1, .width = c.width, .symbolName = c.symbol};
        EXPECT_EQ(SuperStacksOf(*game.MainStates.animate).GetSuperStackSound(stack), c.sound) << c.symbol << " " << c.width;
        EXPECT_EQ(SuperStacksOf(*game.BonusStates.animate).GetSuperStackSound(stack), c.sound) << c.symbol << " " << c.width;
    }
}

// The stack's win sound is the one named for it, and a stack of four plays the second sound.
TEST(QIM042SuperStackSound, AStackWinPlaysItsSound) {
    for (const auto& [gaffe, sound, other] :
         {std::tuple{"superstack", "M1Oversized\"", "M1OversizedB"}, {"superstack-wide", "M1OversizedB", "M1Oversized\""}}) {
        Play play(PackConfig("game-QIM042"));
        play.Settle(gaffe);
        EXPECT_FALSE(play.Lines({"PlaySound \"", sound}).empty()) << gaffe;
        EXPECT_THAT(play.Lines({"PlaySound \"", other}), IsEmpty()) << gaffe;
        EXPECT_THAT(play.Lines({"PlaySound \"M1SuperStack"}), IsEmpty()) << gaffe;
    }
}

// Symbol art and movies share one source size of 192 x 168; the reels stand where the layout puts them.
TEST(QIM042Settings, ArtAndMoviesShareOneSourceSize) {
    Play play(PackConfig("game-QIM042"));
    const Settings& settings = ActiveSettings(play.game());
    EXPECT_DOUBLE_EQ(settings.horizontalSymbolScale, 1);
    EXPECT_DOUBLE_EQ(settings.verticalSymbolScale, 1);
    EXPECT_DOUBLE_EQ(settings.horizontalAnimationScale, 1);
    EXPECT_DOUBLE_EQ(settings.verticalAnimationScale, 1);
    EXPECT_DOUBLE_EQ(settings.Cell(1, 1).x, 120);
    EXPECT_DOUBLE_EQ(settings.Cell(6, 4).y, 85 + 3 * (168 + 6));
    // The template's reels stand where this layout has them too: moved, they follow the layout.
    Play moved(PackConfig("game-QIM042", "[layout.REELS_TOP_LEFT]\nX = \"100\"\nY = \"90\"\n"));
    const Settings& elsewhere = ActiveSettings(moved.game());
    EXPECT_DOUBLE_EQ(elsewhere.Cell(1, 1).x, 100);
    EXPECT_DOUBLE_EQ(elsewhere.Cell(6, 4).y, 90 + 3 * (168 + 6));
}

}  // namespace
}  // namespace rw::test
