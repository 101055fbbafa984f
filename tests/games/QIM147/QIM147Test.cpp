// The game QIM147 on the development host: symbol 1 (B1) shown by its looping idle movie on the reels, spinning and at
// rest, and the win movies chosen by the symbol alone.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int B1 = 1, M1 = 2, F5 = 5;

// The draws of one call of the reel's symbol drawer, as the trace writes them after the asset's name.
std::vector<std::string> Draws(Play& play, std::string_view kind, int symbol, int segment, double symbolOffset) {
    play.trace.clear();
    play.game().Reel->DrawSymbol(symbol, 1, segment, 0, 0, symbolOffset);
    std::vector<std::string> draws;
    for (const std::string& line : play.Lines({Cat("Main.", kind)})) draws.push_back(line.substr(line.find('"', line.find('"') + 1) + 2));
    return draws;
}

// Cells of 224 pixels from y 85, images of 256. Symbol 1's movie is cut by the window through its own rectangle, already
// when it rests in the first row, and is gone once it is outside; the stills are cut at the edges as the standard drawer's.
TEST(QIM147, TheSpinningReelsShowSymbolOnesIdleMovieCutToTheWindow) {
    Play play(PackConfig("game-QIM147"));
    struct Case {
        int symbol, segment;
        double offset;
        std::vector<std::string> movies, sprites;
    };
    const std::vector<Case> cases = {
        {B1, 2, 0, {"160 309 -5 1 1 - - -"}, {}},
        {B1, 1, 0, {"160 85 -5 1 1 - 0,0,256,224 -"}, {}},
        {B1, 1, -0.5, {"160 85 -5 1 1 - 0,112,256,224 -"}, {}},
        {B1, 3, 0.5, {"160 645 -5 1 1 - 0,-0,256,112 -"}, {}},
        {B1, 1, -1, {}, {}},
        {B1, 3, 1, {}, {}},
        {M1, 2, 0, {}, {"160 309 -10 0.875 0.875 - - -"}},
        {M1, 1, -0.3, {}, {"160 85 -10 0.875 0.875 - 0,76,256,256 -"}},
        {M1, 3, 1, {}, {"160 757 -10 0.875 0.875 - 0,0,0,0 -"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draws(play, "movie", c.symbol, c.segment, c.offset), c.movies) << c.symbol << " " << c.segment << " " << c.offset;
        EXPECT_EQ(Draws(play, "sprite", c.symbol, c.segment, c.offset), c.sprites) << c.symbol << " " << c.segment << " " << c.offset;
    }
    // A scaled build leaves the idle movie at the settings' animation scale, its cut included.
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    play.game().host.xBridge = &bridge;
    EXPECT_THAT(Draws(play, "movie", B1, 1, -0.5), ElementsAre("160 85 -5 1 1 - 0,112,256,224 -"));
    play.game().host.xBridge = nullptr;
}

// At rest every still comes first and symbol 1's idle movies over them, on the stills' layer, then what the stage draws
// above its symbols.
TEST(QIM147, AtRestSymbolOnesIdleMoviesDrawOverEveryStill) {
    Play play(PackConfig("game-QIM147"));
    play.Round("idle-symbols");
    Game& game = play.game();
    game.MainUtility->DrawAboveSymbols = [](StageUtility& self) { self.game.Stage->DrawSprite("Logo", 0, 0, 0, {}, nullptr, 1, 1); };
    play.trace.clear();
    play.session.host.recorder.draws.clear();
    (*game.MainUtility->DrawSymbols)();
    for (const dev::DrawCall& call : play.session.host.recorder.draws)
        if (call.name == "B1Idle") {
            EXPECT_EQ(call.place.layer, game.Layer("SymbolStatic"));
        }
    std::vector<std::string> drawn;
    for (const std::string& line : play.Lines({"draw Main."})) {
        const std::size_t name = line.find('"') + 1;
        drawn.push_back(line.substr(name, line.find('"', name) - name));
    }
    ASSERT_EQ(drawn.size(), 16u) << "thirteen stills, two idle movies, what stands above";
    EXPECT_THAT(std::vector(drawn.end() - 3, drawn.end()), ElementsAre("B1Idle", "B1Idle", "Logo"));
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "B1"), 0);
}

// The win movie follows the symbol alone, whatever the act's win, and only a movie that the stage has is chosen, but for the
// bonus symbol's loop.
TEST(QIM147, TheWinMovieFollowsTheSymbolAlone) {
    struct Case {
        int symbol;
        std::set<std::string, std::less<>> movies;
        bool loops, useLoop;
        std::optional<std::string> movie;
    };
    const std::vector<Case> cases = {
        {B1, {"B1Loop", "B1WinCycle"}, false, false, "B1Loop"},
        {B1, {"B1WinCycle"}, false, false, "B1WinCycle"},
        {B1, {}, false, false, std::nullopt},
        {B1, {"B1", "B1Loop"}, true, false, "B1"},
        {F5, {"F5", "F5Loop"}, false, true, "F5"},
        {M1, {"M1Loop", "M1WinCycle"}, false, true, "M1Loop"},
        {M1, {"M1WinCycle"}, false, false, "M1WinCycle"},
        {M1, {"M1WinCycle"}, false, true, std::nullopt},
    };
    for (const Case& c : cases) {
        LayerGame test;
        test.testHost.attributes[F5] = "Minor";
        test.testHost.main.movies = c.movies;
        Game& game = test.Boot({{"games/QIM147"}});
        game.GameResults["Main"].acts.push_back({.win = 0});
        StageUtility& utility = *game.MainUtility;
        utility.CurrentAct = 1;
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(3, c.symbol));
        game.Settings2->animationsLoop = c.loops;
        WinCycle& winCycle = *game.MainStates.winCycle;
        winCycle.UseLoopMovie = c.useLoop ? +[](WinCycle&) { return true; } : +[](WinCycle&) { return false; };
        EXPECT_EQ(winCycle.GetMovieForPosition(2, 2), c.movie) << c.symbol << " " << c.loops << " " << c.useLoop;
    }
}

}  // namespace
}  // namespace rw::test
