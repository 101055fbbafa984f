/*
 * Checks the QIM144 family's bonus total text, win banner font and win cycle sounds on the test
 * host. The sound tests follow one flag on the main utility: preparing a movie for a royal cell
 * sets it, the start of the win cycle reads it to choose the loop, and a new preparation clears
 * it. Sounds are judged by the lines they leave in the host's log, so the order of calls and the
 * clearing of the log matter.
 */
#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM144/QIM144.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

// Symbol numbers. HP2 and HP3 get a host name at boot, while F5 gets the "Royal" attribute that
// marks its cells for the royal loop.
constexpr int HP2 = 3, HP3 = 4, F5 = 5;

struct QIM144Test : LayerTest {
    Game& game = BootFamily();

    Game& BootFamily() {
        testHost.symbolNames[HP2] = "HP2";
        testHost.symbolNames[HP3] = "HP3";
        testHost.attributes = {{F5, "Royal"}};
        Game& booted = Boot({{"families/QIM144"}});
        // Written to the booted game's own layout, so it has to follow Boot, while the host's
        // names and attributes come before it.
        booted.LYT.Set("LAYERS.SymbolAnimation_WinCycle", 40);
        return booted;
    }
};

// These three replace steps of the award parser, so that calling it leads straight to the win
// cycle without preparing any movie.
std::string SmallWin(ParseAwards&, ParseAwards::Awards&) {
    return "winCycle";
}
bool Never(ParseAwards&) {
    return false;
}
void EnterNothing(ParseAwards&, ParseAwards::Awards&) {}

// The total win fades in from 2.7 s to 3 s and out from 5 s to 10 s of the way back.
TEST_F(QIM144Test, TheBonusTotalIsFullyShownFromThreeToFiveSeconds) {
    testHost.slot.fonts.insert("TotalBonusWin");
    // Two samples fall halfway through a fade: (2.85 - 2.7) / 0.3 = 0.5 on the way in and (10 -
    // 7.5) / 5 = 0.5 on the way out.
    EXPECT_THAT(
        TextAlphas("Mathscreen", {2.5, 2.85, 4, 7.5, 10}),
        testing::ElementsAre("TotalBonusWin 0.00", "TotalBonusWin 0.50", "TotalBonusWin 1.00", "TotalBonusWin 0.50", "TotalBonusWin 0.00"));
}

TEST_F(QIM144Test, AWinBannersCountTakesTheFontOfItsSymbol) {
    BannerManager& banners = *game.BannerManager;
    // Assigning through the base type Grid<int> replaces just the cells.
    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, HP2));
    // Reels in an award's cells count from 0, while VisibleSymbols is indexed from 1, so these are
    // the first three reels.
    host::Award award{.type = HP2, .involved = {{.reel = 0, .segment = 0}, {.reel = 1, .segment = 0}, {.reel = 2, .segment = 0}}};
    banners.SetWinBanner(&award);
    ASSERT_GT(banners.WIN_BANNER_QTY, 0);
    EXPECT_EQ(banners.BannerFont, "BannerFontHP2");

    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, F5));
    // Takes the same cells as the award before, so the symbol alone makes the difference.
    const host::Award plain{.type = F5, .involved = award.involved};
    banners.SetWinBanner(&plain);
    EXPECT_EQ(banners.WIN_BANNER_QTY, 0) << "F5 has no win banner in the lists";
    EXPECT_EQ(banners.BannerFont, "BannerFontHP2") << "kept until an award sets it again";
}

TEST_F(QIM144Test, RoyalCellsLoopTheirSoundThroughTheWinCycleUntilThePreparationRunsAgain) {
    game.GameResults["Main"].acts.push_back({});
    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, HP3));
    // A single royal cell among HP3, so the flag depends on which cell a movie is prepared for: 1,
    // 1 leaves it off and 2, 2 turns it on.
    game.Utility().VisibleSymbols[2][2] = F5;
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.PrepMovie("HP3", 1, 1);
    EXPECT_FALSE(RoyalLoopOf(*game.MainUtility).playRoyalLoopSound);
    parse.PrepMovie("F5", 2, 2);
    EXPECT_TRUE(RoyalLoopOf(*game.MainUtility).playRoyalLoopSound);

    WinCycle& winCycle = *game.MainStates.winCycle;
    // HP3 has a loop of its own, yet the log has to show LP1Loop alone: the royal loop goes before
    // the highest win's.
    game.MainUtility->highestWin = HP3;
    winCycle.OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), testing::ElementsAre("Main.PlaySound LP1Loop loop"));
    winCycle.OnStateEnd(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.StopSound LP1Loop"), testing::SizeIs(1));

    // A small win goes to the win cycle without the preparation, and keeps the royal loop of the act before it.
    game.GameResults["Main"].acts[1].awards.push_back({.win = Money(1), .type = HP3, .involved = {{.reel = 0, .segment = 0}}});
    parse.DetermineNextState = SmallWin;
    parse.ShouldDoContinuousAnimation = Never;
    parse.EnterWinCycle = EnterNothing;
    EXPECT_EQ(parse(), "winCycle");
    EXPECT_TRUE(RoyalLoopOf(*game.MainUtility).playRoyalLoopSound);
    // Drops the sound line of the first win cycle, since the check below accepts exactly one.
    testHost.log.lines.clear();
    winCycle.OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), testing::ElementsAre("Main.PlaySound LP1Loop loop"));

    // The next preparation without royals ends it.
    ParseAwards::Awards none;
    // The royal cell is still on the grid, but without awards no movie is prepared for it, so the
    // flag stays cleared.
    parse.HandleAnimate(none);
    EXPECT_FALSE(RoyalLoopOf(*game.MainUtility).playRoyalLoopSound);
}

TEST_F(QIM144Test, WithoutRoyalsOnlyATumblingStageLoopsTheHighestWinsSound) {
    // The conditions are met one at a time: a highest win, then tumbling, then no celebration. The
    // log is never cleared in between, so the single line at the end also proves that the earlier
    // starts were silent.
    game.GameResults["Main"].acts.push_back({});
    static_cast<Grid<int>&>(game.Utility().VisibleSymbols) = Grid<int>::Filled(5, List<int>::Filled(3, HP3));
    WinCycle& winCycle = *game.MainStates.winCycle;
    StageUtility& utility = *game.MainUtility;
    winCycle.OnStateStart(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty()) << "no highest win";

    utility.highestWin = HP3;
    winCycle.OnStateStart(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty()) << "not tumbling";

    utility.tumbling = true;
    game.RollupPlayer->celebration = true;
    winCycle.OnStateStart(nullptr);
    EXPECT_TRUE(testHost.log.Starting("Main.PlaySound").empty()) << "while the roll-up celebrates";

    game.RollupPlayer->celebration = false;
    winCycle.OnStateStart(nullptr);
    EXPECT_THAT(testHost.log.Starting("Main.PlaySound"), testing::ElementsAre("Main.PlaySound HP3Loop loop"));
    winCycle.OnStateEnd(nullptr);
    // No royal loop was started here, so the end of the state has none to stop.
    EXPECT_TRUE(testHost.log.Starting("Main.StopSound LP1Loop").empty());
}

}  // namespace
}  // namespace rw::test
