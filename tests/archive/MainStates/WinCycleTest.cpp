// The older win cycle: its awards in turn, its own exit once every award has been shown and the roll-up is over, and its
// drawing of an award.
#include <gmock/gmock.h>

#include "archive/MainStates/OlderWinCycle.h"
#include "common/Library/Events.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ArchivedWinCycle : testing::Test, ArchivedWinStates {
    ArchivedWinCycle() {
        bootCycleLength = winCycle.CycleLength;
        winCycle.CycleLength = 2;
        // Three payline awards on the top row, then a scatter.
        Act act;
        act.win = 60;
        act.awards = {Line(10, {1}, {{0, 0}, {1, 0}}), Line(0, {2}, {{0, 1}, {1, 1}}), Line(20, {}, {{0, 2}, {1, 2}}, 3)};
        Acts({act});
    }
    double bootCycleLength = -1;
    Ref<WinCycle> TheState() { return game.MainStates.winCycle; }
    // The award shown at each of these frames.
    std::vector<int> AwardsShown(std::initializer_list<double> times) {
        std::vector<int> shown;
        for (const double now : times) {
            Frame(now);
            shown.push_back(utility.CurrentAward);
        }
        return shown;
    }
};

TEST_F(ArchivedWinCycle, LeavesThroughTheActsFinishOnceEveryAwardHasShownAndTheRollUpIsOver) {
    game.Ext<WinFlow>().rollingUp = true;
    Enter(TheState(), 0);
    EXPECT_EQ(AwardsShown({2.1, 4.2, 6.3}), (std::vector{2, 3, 1}));
    EXPECT_TRUE(utility.allAwardsShown);
    EXPECT_EQ(Current(), "winCycle") << "the roll-up still runs";
    EXPECT_THAT(Printed("finishAct"), IsEmpty());
    EXPECT_THAT(Printed("Enable"), IsEmpty());

    game.Ext<WinFlow>().rollingUp = false;
    Frame(6.4);
    EXPECT_EQ(Current(), "elsewhere");
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct false"));
    // The last act of the main results, leading nowhere: the player's controls come back.
    EXPECT_THAT(Printed("Enable"), ElementsAre("Enable true"));
}

TEST_F(ArchivedWinCycle, AutoplayAndTheBonusAskTheFinishAsThePlayerWould) {
    utility.allAwardsShown = true;
    game.Autoplay = game.Make<Autoplay>();
    game.Autoplay->SpinsRemaining = 3;
    Enter(TheState(), 0);
    EXPECT_THAT(Printed("finishAct"), ElementsAre("finishAct true"));
}

TEST_F(ArchivedWinCycle, ATumblingActThatLeadsNowhereExplodesAndStopsTheHighestWinsLoop) {
    utility.tumbling = true;
    utility.highestWin = 2;
    testHost.main.sounds.insert("M1Loop");
    Enter(TheState(), 0);
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound"), (std::vector<std::string>{"Main.PlaySound M1Loop loop"}));
    // A celebration's end starts the loop again where it stopped.
    game.Stage->StopSound("M1Loop");
    game.Event->Trigger("CelebrationEnd");
    EXPECT_EQ(testHost.log.Starting("Main.PlaySound").size(), 2u);

    testHost.log.clear();
    EXPECT_EQ(AwardsShown({2.1}), (std::vector{3})) << "the award without a win is passed over";
    Frame(4.2);
    EXPECT_EQ(Current(), "explode");
    EXPECT_THAT(Printed("finishAct"), IsEmpty());
    EXPECT_THAT(testHost.log.Starting("Main.StopSound"), ElementsAre("Main.StopSound M1Loop"));
}

TEST_F(ArchivedWinCycle, ATumblingStageKeepsItsWinnersHiddenAndShowsTheFirstAwardAgainEvenWithoutAWin) {
    utility.tumbling = true;
    game.CurrentAct().awards[1].win = 0;
    game.CurrentAct().nextStageKey = "Bonus";
    int shown = 0;
    game.VisibleSymbolAttr->ShowAll.Wrap([](Previous<&VisibleSymbolAttr::ShowAll> previous, VisibleSymbolAttr& self) {
        self.game.Print("ShowAll");
        previous(self);
    });
    Enter(TheState(), 0);
    EXPECT_EQ(AwardsShown({2.1, 4.2}), (std::vector{3, 1}));
    EXPECT_TRUE(utility.allAwardsShown);
    for (const std::string& line : testHost.printed) shown += line == "ShowAll";
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(Current(), "elsewhere") << "an act into the bonus finishes";
}

TEST_F(ArchivedWinCycle, OnATumblingStageOnlyTheLastActSwapsTheGameOverAndTotalMessages) {
    game.Event->Register("SwapMessageLeft", [](Game& game, const EventArgs&) { game.Print("swap"); });
    // The act's finish keeps the state, so that the messages go on.
    game.Ext<WinFlow>().finish = "invalid";
    Act first = game.GameResults["Main"].acts[1];
    first.nextStageKey = "Main";
    for (const auto& [tumbling, current, swaps] : {std::tuple{false, 1, true}, {true, 1, false}, {true, 2, true}}) {
        SCOPED_TRACE(testing::Message() << "tumbling " << tumbling << " act " << current);
        utility.tumbling = tumbling;
        Acts({first, first}, current);
        testHost.printed.clear();
        Enter(game.MainStates["elsewhere"], 0);
        Enter(TheState(), 0);
        for (const double now : {2.1, 4.2, 6.3, 8.0, 9.5}) Frame(now);
        EXPECT_EQ(Current(), "winCycle");
        EXPECT_EQ(!Printed("swap").empty(), swaps);
    }
}

TEST_F(ArchivedWinCycle, AnAwardsMoviesAreRewoundAtTheNextOnlyWhereTheLayoutSaysFalseOfContinuousAnimation) {
    testHost.main.movies.insert("M1WinCycle");
    for (const auto& [text, rewinds] : {std::pair<const char*, bool>{"FALSE", true}, {"", false}}) {
        SCOPED_TRACE(text);
        winCycle.Ext<OlderWinCycle>().RewindsMovies = std::string_view(text) == "FALSE";
        utility.CurrentAward = 1;
        testHost.log.clear();
        Enter(TheState(), 0);
        Frame(2.1);
        EXPECT_EQ(testHost.log.Starting("Main.RewindMovie M1WinCycle").size(), rewinds ? 2u : 0u);
    }
}

TEST_F(ArchivedWinCycle, ALayoutWithoutACycleLengthChangesAwardEveryFrame) {
    EXPECT_EQ(bootCycleLength, 0);
    winCycle.CycleLength = bootCycleLength;
    Enter(TheState(), 0);
    EXPECT_EQ(AwardsShown({0.01, 0.02, 0.03}), (std::vector{2, 3, 1}));
}

}  // namespace
}  // namespace rw::test
