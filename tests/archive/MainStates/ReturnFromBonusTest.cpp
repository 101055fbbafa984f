// The older return from the bonus: the reels under the closing transition, the bonus win put on the trigger's awards once,
// and the win cycle after it with its post roll-up, its messages and its drawing.
#include <gmock/gmock.h>

#include "archive/MainStates/OlderWinCycle.h"
#include "common/Library/Events.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "tests/archive/WinStates.h"

namespace rw::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ArchivedReturnFromBonus : testing::Test, ArchivedWinStates {
    Ref<State> back = game.MainStates.returnFromBonus;
    Ref<State> cycle = game.MainStates.returnFromBonusWinCycle;
    // A pop-up that holds the state it interrupted, as the pay table does.
    Ref<State> paytable = game.Make<State>("paytable");

    ArchivedReturnFromBonus() {
        paytable->exec = [](State& self) { return Ref<State>(self); };
        game.RollupPlayer->Start = [](RollupPlayer& self, const Money& win, const Money&, std::optional<double>) {
            self.game.Print("Start {}", win.ToText());
        };
        game.MainStates.winCycle->CycleLength = 2;
        // The trigger's act: a bonus award that paid nothing, a line win, and a bonus award that paid.
        Act act;
        act.win = 210;
        act.nextStageKey = "Bonus";
        act.awards = {Line(0, {}, {{0, 0}, {1, 0}, {2, 0}}, 1), Line(10, {1}, {{0, 1}, {1, 1}}),
                      Line(200, {}, {{0, 2}, {1, 2}, {2, 2}}, 1)};
        Acts({act});
        game.MainStates.returnFromBonus->freeGamesWin = 1500;
        game.BonusUtility->winMeter = 1500;
        utility.credits = 1000;
    }
    List<Award>& Awards() { return game.CurrentAct().awards; }
};

// Left for the pay table and back, the return ends twice: only the end that leads on puts the bonus win on the awards.
TEST_F(ArchivedReturnFromBonus, TheBonusWinGoesOnTheBonusAwardsOnceThoughThePayTableInterruptsTheReturn) {
    game.LYT.Set("WINCYCLE.SHOW_DIM", true);
    game.TransitionPlaying = true;
    Enter(back, 0);
    EXPECT_EQ(Current(), "returnFromBonus") << "the closing transition plays";
    EXPECT_FALSE(game.CurrentAct().nextStageKey);
    EXPECT_THAT(Printed("Dim"), ElementsAre("Dim 10"));
    EXPECT_THAT(Printed("Enable"), IsEmpty());

    paytable->SuspendedState = back;
    Enter(paytable, 1);
    Enter(back, 2);
    EXPECT_EQ(Awards().size(), 3);
    game.TransitionPlaying = false;
    Frame(3);
    EXPECT_EQ(Current(), "returnFromBonusWinCycle");
    EXPECT_THAT(Printed("Enable"), ElementsAre("Enable true"));
    Frame(3.1);
    ASSERT_EQ(Awards().size(), 4);
    EXPECT_EQ(Awards()[1].win, 1500) << "the bonus award that paid nothing takes the bonus win";
    EXPECT_TRUE(Awards()[1].bonusexplicit);
    EXPECT_EQ(Awards()[2].win, 10);
    EXPECT_EQ(Awards()[3].win, 200) << "the one that paid keeps its pay";
    EXPECT_FALSE(Awards()[3].bonusexplicit);
    EXPECT_EQ(Awards()[4].win, 1500) << "and a copy of it carries the bonus win";
    EXPECT_TRUE(Awards()[4].bonusexplicit);
    EXPECT_EQ(Awards()[4].type, 1);
    EXPECT_EQ(Awards()[4].involved.size(), 3);
}

TEST_F(ArchivedReturnFromBonus, ATumblingGameGoesOnInTheWinCycleAndPaysWhatPostRollUpHeldBackOnce) {
    utility.tumbling = true;
    utility.allAwardsShown = true;
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    Enter(back, 0);
    EXPECT_EQ(Current(), "winCycle");
    EXPECT_EQ(utility.highestWin, game.Stage->GetBonusSymbol());
    EXPECT_FALSE(utility.allAwardsShown) << "its awards are still to be shown";
    EXPECT_FALSE(utility.returnFromBonus);
    EXPECT_EQ(utility.credits, 2500);
    EXPECT_THAT(Printed("Start"), ElementsAre("Start 1500"));
    EXPECT_THAT(Printed("Enable"), IsEmpty()) << "the win cycle enables the input once the roll-up is over";
    Enter(back, 1);
    EXPECT_EQ(utility.credits, 2500) << "a second visit pays nothing more";
    EXPECT_EQ(Printed("Start").size(), 1);
}

TEST_F(ArchivedReturnFromBonus, TheWinCycleRollsUpTheBonusWinOnceAndSwapsGameOverWithTheTotal) {
    game.LYT.Set("PRESENTATION.POST_ROLL_UP", "TRUE");
    game.Event->Register("Mainidle:Start", [](Game& game, const EventArgs&) { game.Print("idle starts"); });
    Enter(back, 0);
    Frame(0.1);
    EXPECT_EQ(Current(), "returnFromBonusWinCycle");
    EXPECT_TRUE(utility.returnFromBonus);
    EXPECT_EQ(utility.credits, 2500);
    EXPECT_THAT(Printed("Start"), ElementsAre("Start 1500"));
    // Nothing announces rest, and the first award's message waits for the first change of award.
    EXPECT_THAT(Printed("idle starts"), IsEmpty());
    EXPECT_THAT(utility.messages.left.text, testing::Not(HasSubstr("pays")));
    Frame(2.2);
    EXPECT_EQ(utility.CurrentAward, 2);
    EXPECT_EQ(utility.messages.left.text, "pays 10 line 1");
    Frame(3.2);
    EXPECT_EQ(utility.messages.right.text, "Game Over");
    Frame(6.3);
    EXPECT_THAT(utility.messages.right.text, HasSubstr("GAME PAYS "));
    EXPECT_EQ(Current(), "returnFromBonusWinCycle") << "only the platform's exits leave it";

    // Back from the pay table, nothing is paid or rolled up again.
    paytable->SuspendedState = cycle;
    Enter(paytable, 7);
    Enter(cycle, 8);
    EXPECT_EQ(utility.credits, 2500);
    EXPECT_EQ(Printed("Start").size(), 1);
    Enter(elsewhere, 9);
    EXPECT_FALSE(utility.returnFromBonus);
    EXPECT_EQ(Awards().size(), 4) << "the bonus win is on the awards once";
}

// A change of the money format writes the award's message and the bonus total again while the state runs, and not after it.
TEST_F(ArchivedReturnFromBonus, AChangeOfMoneyFormatRewritesTheMessagesOnlyWhileTheWinCycleRuns) {
    Enter(back, 0);
    Frame(0.1);
    Frame(2.2);
    ASSERT_EQ(utility.messages.left.text, "pays 10 line 1");
    for (const bool running : {true, false}) {
        if (!running) Enter(elsewhere, 3);
        utility.messages.left.text = utility.messages.right.text = "";
        game.Event->Trigger("ToggleMonetaryFormat");
        EXPECT_EQ(utility.messages.left.text, running ? "pays 10 line 1" : "") << running;
        EXPECT_EQ(utility.messages.right.text.starts_with("GAME PAYS "), running) << utility.messages.right.text;
    }
}

TEST_F(ArchivedReturnFromBonus, ABonusSymbolPlaysItsMovieWithoutTextAndZoomedMoviesGoOneLayerAboveTheBezel) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    Window({{1, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
    EXPECT_EQ(state.GetMovieForPosition(1, 1), std::nullopt);
    testHost.main.movies.insert("B1NoText");
    EXPECT_EQ(state.GetMovieForPosition(1, 1), "B1NoText");
    testHost.main.movies.insert("B1LoopNoText");
    EXPECT_EQ(state.GetMovieForPosition(1, 1), "B1LoopNoText");

    state.DrawSymbolMovieAtPosition(1, 1, "B1LoopNoText");
    EXPECT_EQ(testHost.main.movieDrawn["B1LoopNoText"].layer, 10);
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", true);
    state.GetScale = [](WinCycle&, std::optional<std::string_view>) { return host::Point{1.5, 1.5}; };
    state.DrawSymbolMovieAtPosition(1, 1, "B1LoopNoText");
    EXPECT_EQ(testHost.main.movieDrawn["B1LoopNoText"].layer, 11);

    // A super symbol's movie that has ended is rewound with the frame's others.
    OneSuperSymbol();
    game.Ext<WinFlow>().superPlays = false;
    state.Ext<SuperWinCycle>().DrawSuperSymbolMovieAtPosition(1, 1, "M1_2x2WinCycle", {2, 2});
    EXPECT_TRUE(state.MoviesToRewind.contains("M1_2x2WinCycle"));
}

// A winning cell animates as the award parsing would have animated it: a super symbol's first cell too.
TEST_F(ArchivedReturnFromBonus, TheWinCycleMarksTheCellsThatASuperSymbolAnimates) {
    OneSuperSymbol();
    Enter(cycle, 0);
    EXPECT_TRUE(utility.SymbolAttr()[1][1].win);
    EXPECT_TRUE(utility.SymbolAttr()[1][1].animatedWin);
    EXPECT_TRUE(utility.AnimateMatrix[1][1]);
    EXPECT_TRUE(utility.SymbolAttr()[3][1].win);
    EXPECT_FALSE(utility.SymbolAttr()[3][1].animatedWin);
}

}  // namespace
}  // namespace rw::test
