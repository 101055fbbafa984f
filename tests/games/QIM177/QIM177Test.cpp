#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "common/UnderscoreMusic.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM177 : LayerGame {
    Game& game = Boot({{"families/QIM074"}, {"games/QIM177"}});
};

struct QIM177Test : testing::Test, QIM177 {};

// The bonus symbol loops in the main stage only; every other win plays "<symbol>WinCycle" whatever it pays, and a missing
// movie plays none.
TEST_F(QIM177Test, AWinningCellPlaysItsSymbolsWinCycleMovie) {
    testHost.symbolNames = {"WW", "BS", "M1", "M2"};
    testHost.main.movies = {"BSLoop", "BSWinCycle", "WWWinCycle"};
    testHost.bonus.movies = testHost.main.movies;
    game.GameResults["Main"].acts = {{}};
    game.GameResults["Bonus"].acts = {{}};
    WinCycle& winCycle = *game.MainStates.winCycle;
    const struct {
        bool bonus;
        int symbol;
        std::optional<std::string> movie;
    } cases[] = {{false, 1, "BSLoop"}, {true, 1, "BSWinCycle"}, {false, 0, "WWWinCycle"}, {false, 2, std::nullopt}};
    for (const auto& c : cases) {
        game.Stage = c.bonus ? game.BonusStage : game.MainStage;
        game.Utility().VisibleSymbols.Grow(3).Grow(2) = c.symbol;
        EXPECT_EQ(winCycle.GetMovieForPosition(3, 2), c.movie) << c.bonus << " " << c.symbol;
    }
}

// The base underscore starts at boot when the layout asks for it, and no entry into the main stage starts it.
TEST_F(QIM177Test, TheUnderscoreStartsAtBootAlone) {
    testHost.main.sounds.insert("Underscore");
    game.MainUtility->justBootedUp = false;
    for (const bool set : {false, true}) {
        if (set)
            game.LYT.Set("SOUND.START_BASE_UNDERSCORE_ON_START", "TRUE");
        else
            game.LYT.Erase("SOUND.START_BASE_UNDERSCORE_ON_START");
        testHost.log.clear();
        game.Event->Trigger("OnStageStart:Main");
        game.Event->Update();
        EXPECT_THAT(testHost.log.lines, testing::Not(testing::Contains("Main.PlaySound Underscore loop"))) << set;
        game.Event->Trigger("JustBootedUp");
        game.Event->Update();
        EXPECT_EQ(std::ranges::count(testHost.log.lines, "Main.PlaySound Underscore loop"), set ? 1 : 0) << set;
    }
}

}  // namespace
}  // namespace rw::test
