#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

// M1X is a variant of M1: its basic symbol type.
constexpr std::string_view Variant =
    "[maths]\nsymbols = [\"WW\", \"B1\", \"M1\", \"M2\", \"M3\", \"M4\", \"F5\", \"F6\", \"F7\", \"F8\", "
    "\"F9\", \"M1X\"]\n[maths.basic]\nM1X = \"M1\"\n";

// With stacks of M2 and M1 recorded, a win of M1 or of its variant sounds as the M1 stack, also while that sound plays;
// another symbol sounds as itself and takes no stack level.
TEST(QIM201WinSound, ASymbolOfASuperStackAlwaysSoundsAsTheStack) {
    Play play(PackConfig("game-QIM201", std::string(Variant)));
    Game& game = play.game();
    game.MainUtility->stackMovies =
        List<SuperStack>{{.startReel = 1, .width = 3, .symbolName = "M2"}, {.startReel = 4, .width = 3, .symbolName = "M1"}};
    ParseAwards& parse = *game.MainUtility->parseAwards;
    game.Stage->PlaySound("M1SuperStack");
    ASSERT_TRUE(game.Stage->IsSoundPlaying("M1SuperStack"));
    const struct {
        std::string symbol, sound;
        bool stack;
    } cases[] = {{"M1", "M1SuperStack", true}, {"M1X", "M1SuperStack", true}, {"M2", "M2SuperStack", true}, {"F9", "F9", false}};
    for (const auto& c : cases) {
        const int symbol = static_cast<int>(std::find(play.config.maths.symbols.begin(), play.config.maths.symbols.end(), c.symbol) -
                                            play.config.maths.symbols.begin());
        EXPECT_EQ(parse.GetWinSoundForSymbolType(symbol), c.sound) << c.symbol;
        EXPECT_EQ(parse.stackSound, c.stack) << c.symbol;
    }
}

}  // namespace
}  // namespace rw::test
