#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainCommonRender.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "common/TransitionState.h"
#include "families/QIM075/QIM075.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "tests/common/LayerTest.h"

namespace rw::test {
namespace {

struct QIM075 : LayerGame {
    explicit QIM075(std::string platform = "PROTOTYPE", bool tournament = false) : game(BootWith(platform, tournament)) {}

    Game& BootWith(const std::string& platform, bool tournament) {
        testHost.rows = 4;
        testHost.tournament = tournament;
        testHost.SetScene({{"TRANSITIONS/MAXTIME", "4.5"}});
        testHost.platform = platform;
        if (platform != "PROTOTYPE") testHost.subDirectory = "Mobile";
        return Boot({{"features/INDEPENDENTREELS"}, {"families/QIM075"}}, "16X10_4X5_SETTINGS");
    }
    Game& game;

    std::vector<std::string> Toggles() { return testHost.log.Starting("ToggleFeature"); }
    void ChangeLevel(int level) { game.MainUtility->OnBetLevelChange(level); }
    // The switch's sprite that one frame of the common render draws, or "none".
    std::string WaysSprite() {
        testHost.log.clear();
        game.MainUtility->CommonRender();
        const std::vector<std::string> drawn = testHost.log.Starting("Main.DrawSprite Ways");
        return drawn.empty() ? std::string("none") : drawn.back();
    }
};

struct QIM075Test : testing::Test, QIM075 {};

// The host's feature is switched only on a crossing of level 1: never at launch, never on the first call. A crossing shows
// the switch for two seconds, and the click sounds only when the last change was more than 0.3 s ago.
TEST_F(QIM075Test, CrossingLevelOneSwitchesTheWaysPays) {
    testHost.main.sprites = {"WaysEnabled", "WaysDisabled"};
    testHost.slot.sounds = {"LineSelect1"};
    const auto clicks = [this] { return std::ranges::count(testHost.log.lines, "Slot.PlaySound LineSelect1"); };
    testHost.betLevel = 1;
    testHost.log.clear();
    host::OnGameLaunch(game);
    EXPECT_TRUE(Toggles().empty()) << "the launch leaves the host's feature alone";
    EXPECT_EQ(game.MainUtility->Ext<WaysToggle>().waysEnabled, true);
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysEnabled")) << "the switch's clock starts at 0";

    testHost.now = 5;
    testHost.log.clear();
    ChangeLevel(1);
    EXPECT_TRUE(Toggles().empty()) << "1 to 1";
    EXPECT_EQ(clicks(), 0) << "the first call";
    EXPECT_FALSE(game.MainUtility->BetLevelChanged) << "the first call";
    EXPECT_EQ(WaysSprite(), "none");

    testHost.now = 10;
    testHost.log.clear();
    ChangeLevel(2);
    EXPECT_THAT(Toggles(), testing::ElementsAre("ToggleFeature 0"));
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(game.MainUtility->BetLevelChanged);
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysDisabled"));
    testHost.now = 10.2;
    testHost.log.clear();
    ChangeLevel(3);
    EXPECT_TRUE(Toggles().empty()) << "2 to 3";
    EXPECT_EQ(clicks(), 0) << "0.2 s after the last";
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysDisabled")) << "2 to 3 shows the last switch still";
    testHost.now = 11;
    testHost.log.clear();
    ChangeLevel(1);
    EXPECT_THAT(Toggles(), testing::ElementsAre("ToggleFeature 1"));
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysEnabled"));
    testHost.now = 13.5;
    EXPECT_EQ(WaysSprite(), "none") << "two seconds after the crossing";
}

// A call before the launch records its level and switches nothing; the next call then crosses from it. Until the launch
// the ways are not known to be on, so the clock's first two seconds show them off.
TEST_F(QIM075Test, ABetLevelCallBeforeTheLaunchSwitchesNothing) {
    testHost.main.sprites = {"WaysEnabled", "WaysDisabled"};
    // As before the launch hook, which the boot has run.
    game.Ext<WaysToggleGlobals>().PREVIOUS_BET_LEVEL.reset();
    game.MainUtility->Ext<WaysToggle>().waysEnabled.reset();
    testHost.now = 1;
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysDisabled"));
    testHost.log.clear();
    ChangeLevel(2);
    EXPECT_TRUE(Toggles().empty());
    EXPECT_EQ(game.Ext<WaysToggleGlobals>().PREVIOUS_BET_LEVEL, 2);
    ChangeLevel(1);
    EXPECT_THAT(Toggles(), testing::ElementsAre("ToggleFeature 1"));
    EXPECT_THAT(WaysSprite(), testing::StartsWith("Main.DrawSprite WaysEnabled"));
}

// A ways award takes the colour of its place in the act, past the tenth too; a line award its payline's; an award with no
// payline list white. The list decides, not the award's type.
TEST_F(QIM075Test, AwardsAreColouredByTheirOwnPaylines) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    game.MainUtility->CurrentLine = 1;
    for (const int award : {2, 12}) {
        game.MainUtility->CurrentAward = award;
        EXPECT_EQ(winCycle.GetAwardColor({.outcomeType = "Ways"}), WayColor(award)) << award;
    }
    game.Stage->GetPaylineColor = [](GameStage&, int index) { return host::Color{1, index * 0.25f, 0, 0}; };
    EXPECT_EQ(winCycle.GetAwardColor({.paylines = {4}}), (host::Color{1, 0.75f, 0, 0})) << "payline 4 is colour 3 from 0";
    EXPECT_EQ(winCycle.GetAwardColor({.paylineList = false, .outcomeType = "ScatterRecord"}), (host::Color{1, 1, 1, 1}));
    EXPECT_EQ(winCycle.GetAwardColor({.paylineList = false}), (host::Color{1, 1, 1, 1})) << "no list, whatever the type";
    EXPECT_EQ(winCycle.GetAwardColor({.outcomeType = "ScatterRecord"}), WayColor(2)) << "a present, empty list";
}

// Each winning cell plays its symbol's own movie over a hidden static, at or below the bet too; the bonus symbol its loop.
TEST_F(QIM075Test, WinningCellsPlayTheirOwnMovies) {
    testHost.main.movies = {"M1", "B1Loop"};
    game.MainUtility->VisibleSymbols.clear();
    for (int reel = 1; reel <= 5; ++reel) game.MainUtility->VisibleSymbols.push_back({2, 1, 3, 2});
    game.MainUtility->BuildSymbolAttr();
    WinCycle& winCycle = *game.MainStates.winCycle;
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 1), "M1");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 2), "B1Loop");
    EXPECT_EQ(winCycle.GetMovieForPosition(1, 3), std::nullopt);
    winCycle.MarkWinningSegments(nullptr);
    const host::Award award{.involved = {{.reel = 0, .segment = 0}, {.reel = 9, .segment = 0}}};
    winCycle.MarkWinningSegments(&award);
    EXPECT_TRUE(game.MainUtility->SymbolAttr()[1][1].winningSymbol);
    EXPECT_FALSE(game.MainUtility->SymbolAttr()[1][1].show);
}

// Below the cap the pop-up shows the spins added; reaching or passing it, the spins up to it; at it, or past it, the cap
// alone: a meter past the cap has no spins left to add.
TEST_F(QIM075Test, RetriggersStopAt130FreeSpins) {
    game.GameResults["Bonus"].acts = {{}};
    struct Case {
        int shown, added, branch;
    };
    for (const Case& c : {Case{120, 5, 1}, {120, 10, 2}, {125, 10, 2}, {130, 5, 4}, {135, 5, 4}}) {
        game.BonusUtility->totalFreeSpinsMeter = c.shown;
        game.GameResults["Bonus"].acts[1].nextStageSpins = c.added;
        EXPECT_EQ(game.Transition->GetRetriggerBranch(), c.branch) << c.shown << " + " << c.added;
    }
}

TEST_F(QIM075Test, EachColumnSoundsOnceAsItsBottomCellLands) {
    IndependentSpinner& spinner = IndependentSpinnerOf(game);
    EXPECT_EQ(spinner.GetReelStopSound(3, 4), "ReelStop3");
    EXPECT_EQ(spinner.GetReelStopSound(3, 2), "");
}

// In a tournament the bet message names lines, ways or not.
TEST(QIM075Phone, TheTournamentBetMessageSpeaksOfLines) {
    QIM075 fixture("SMARTPHONE", true);
    fixture.testHost.mathFlags["Main"] = "Ways";
    EXPECT_EQ(fixture.game.SystemText->BetMessage(), "InGame.PlayingNLinesNoBet");
    EXPECT_THAT(fixture.testHost.log.lines, testing::Contains(testing::StartsWith("Main.SetVarValue PAYLINES")));
}

}  // namespace
}  // namespace rw::test
