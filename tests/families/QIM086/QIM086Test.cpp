/*
 * Boots a game on a test host and checks how a scene's bezel sizes become each stage's scale and
 * background offset, and which movie the win cycle picks for a symbol. Scene, symbol names and
 * basic types are filled in before the boot. The movie tests change the host's asset sets
 * afterwards, then ask the win cycle about one cell.
 */
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

constexpr int M1 = 2, B1 = 1, Variant = 10;

struct QIM086 : LayerGame {
    // The base is constructed before this member, so testHost already exists when the initializer
    // fills it and boots.
    Game& game = BootWithScenes();

    Game& BootWithScenes() {
        testHost.rows = 4;
        testHost.symbolNames.push_back("B1X");
        testHost.symbolCount = 11;
        // Symbol 10 counts as the bonus symbol when a movie is chosen, though its own movie names
        // start with B1X.
        testHost.basicTypes = {{Variant, B1}};
        testHost.SetScene({{"GAME_BEZEL/WIDTH", "1024"},
                           {"GAME_BEZEL/HEIGHT", "768"},
                           {"MAIN_BEZEL/X", "5"},
                           {"MAIN_BEZEL/Y", "6"},
                           {"MAIN_BEZEL/WIDTH", "1440"},
                           {"MAIN_BEZEL/HEIGHT", "900"},
                           {"BONUS_BEZEL/X", "20"},
                           {"BONUS_BEZEL/Y", "10"},
                           {"BONUS_BEZEL/WIDTH", "512"},
                           {"BONUS_BEZEL/HEIGHT", "384"}});
        return Boot({{"families/QIM086"}}, "16X10_4X5_SETTINGS");
    }

    std::optional<std::string> MovieAt(int symbol) {
        StageUtility& utility = *game.MainUtility;
        // Start from an empty list, or a second call in the same test would append five more
        // reels.
        utility.VisibleSymbols = {};
        for (int reel = 1; reel <= 5; ++reel) utility.VisibleSymbols.push_back(List<int>::Filled(4, M1));
        utility.VisibleSymbols[2][3] = symbol;
        return game.MainStates.winCycle->GetMovieForPosition(2, 3);
    }
};

struct QIM086Test : testing::Test, QIM086 {};

TEST_F(QIM086Test, EachStagesScaleAndOffsetComeFromItsOwnBezel) {
    Settings& settings = *game.Settings2;
    // Each size is divided by the game bezel's: 1440 / 1024 = 1.40625 across for the main stage,
    // 512 / 1024 = 0.5 for the bonus.
    EXPECT_EQ(settings.scale->For("Main"), (Point{1440.0 / 1024, 900.0 / 768}));
    EXPECT_EQ(settings.scale->For("Bonus"), (Point{0.5, 0.5}));
    EXPECT_EQ(settings.backgroundOffsets->at("Main"), (Point{5, 6}));
    EXPECT_EQ(settings.backgroundOffsets->at("Bonus"), (Point{20, 10}));
    EXPECT_EQ(settings.reel[1].size(), 4) << "the template's cells";
}

TEST_F(QIM086Test, ACellsMovieIsChosenByItsBasicTypeOnTheStagesOwnAssets) {
    struct Case {
        int symbol;
        std::set<std::string, std::less<>> stage, shared;
        std::optional<std::string> movie;
        std::string_view why;
    };
    const std::optional<std::string> none;
    // A bonus type tries Loop, then WinCycle, then the bare name; an ordinary symbol tries
    // WinCycle, then the bare name, and does not fall back to Loop.
    for (const Case& c : {Case{Variant, {"B1XLoop", "B1XWinCycle"}, {}, "B1XLoop", "a variant of the bonus symbol"},
                          {B1, {"B1WinCycle", "B1"}, {}, "B1WinCycle", "the bonus symbol's second choice"},
                          {Variant, {"B1X"}, {}, "B1X", "a bonus type without either falls through"},
                          {M1, {"M1WinCycle", "M1"}, {}, "M1WinCycle", "an ordinary symbol"},
                          {M1, {"M1", "M1Loop"}, {}, "M1", "no win-cycle movie: the plain one"},
                          {M1, {"M1Loop"}, {}, none, "neither"},
                          {M1, {}, {"M1WinCycle", "M1"}, none, "only among the shared assets"}}) {
        testHost.main.movies = c.stage;
        testHost.slot.movies = c.shared;
        EXPECT_EQ(MovieAt(c.symbol), c.movie) << c.why;
    }
}

TEST_F(QIM086Test, LoopingSettingsAndLoopMoviesTakeTheirNames) {
    testHost.main.movies = {"M1", "M1Loop", "M1WinCycle"};
    game.MainStates.winCycle->UseLoopMovie = [](WinCycle&) { return true; };
    EXPECT_EQ(MovieAt(M1), "M1Loop");
    // UseLoopMovie still returns true here, so the setting has to win over the hook although
    // M1Loop is present.
    game.Settings2->animationsLoop = true;
    EXPECT_EQ(MovieAt(M1), "M1");
}

TEST_F(QIM086Test, AWinBelowTheBetStillGetsItsMovie) {
    game.LYT.Set("WINCYCLE.FLASH_BELOW_BET", true);
    game.GameResults["Main"].acts.push_back({.win = Money(1)});
    testHost.main.movies = {"M1WinCycle"};
    EXPECT_EQ(MovieAt(M1), "M1WinCycle");
}

}  // namespace
}  // namespace rw::test
