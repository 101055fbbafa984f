/*
 * Plays scripted rounds of the torrikcollection pack frame by frame and checks how collected
 * torriks are presented in the bonus. Each test starts a named round, runs to a state with Until,
 * then compares the live TorrikStage record, the visible grid and the log of sounds, draws and
 * states. Torriks pass from the record's Doing list to its Done list, one priority group at a
 * time, between Bonus:PreEasing and Bonus:Easing. The checks depend on that order, because Until
 * plays the game forward and what it passes can't be observed again, except in the log. The last
 * two tests remove priorities from the current act and expect an error that names the field.
 */
#include <gmock/gmock.h>

#include "common/StageUtility.h"
#include "core/Error.h"
#include "core/Text.h"
#include "features/TORRIKCOLLECTION/TorrikCollection.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The sound names checked below end in these numbers: "Fly11" goes with T1, "Fly13" with T3 and
// "MajorTransform17" with J1.
constexpr int T1 = 11, T2 = 12, T3 = 13, U1 = 14, U3 = 16, J1 = 17, K1 = 18;

// Adds up the matches of every column, so a symbol that shows nowhere gives 0 and one that shows
// on two reels gives 2.
int Count(const VisibleSymbolGrid& grid, int symbol) {
    int count = 0;
    for (const List<int>& column : grid) count += static_cast<int>(std::count(column.begin(), column.end(), symbol));
    return count;
}

TEST(TorrikCollection, GroupsFlyUpInPriorityOrderAndTheMajorTransformsWithItsGroup) {
    Play play(PackConfig("torrikcollection"));
    Game& game = play.game();
    play.Start("torriks");
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    // Held by reference: the later expectations read the record as it stands after each further
    // Until, not a snapshot from here.
    TorrikStage& record = TorrikRecord(game);
    // T1 and T2 share a priority: one group, and no major yet.
    EXPECT_THAT(record.TorriksDoingPresentation, ElementsAre(T1, T2));
    EXPECT_FALSE(record.MajorDoingPresentation);
    // Taken on entry to Easing, so the difference at the next PreEasing is the time the whole
    // group took.
    const double start = game.Now();
    ASSERT_TRUE(play.Until("Bonus:PreEasing"));
    EXPECT_GT(game.Now() - start, 1.5);
    EXPECT_THAT(record.TorriksDonePresentation, ElementsAre(T1, T2));
    // Once the group is done its cell no longer shows T1 but U1, the plain symbol having been
    // swapped for its counterpart.
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, T1), 0);
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, U1), 1);

    // T3 completes the panel: its group brings the major, which shows on reels 1 and 4.
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    EXPECT_THAT(record.TorriksDoingPresentation, ElementsAre(T3));
    EXPECT_EQ(record.MajorDoingPresentation, J1);
    // Read before the major transforms, as the check below is relative: the transform has to add
    // exactly three games to this number.
    const int spins = game.BonusUtility->totalFreeSpinsMeter;
    ASSERT_TRUE(play.Until("Bonus:RespinUp"));
    ASSERT_TRUE(play.Until("Bonus:MajorTransform"));
    // Until stops as the state is entered; the meter is compared after one more frame, in which
    // the state has run.
    play.session.Step();
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, spins + 3);
    ASSERT_TRUE(play.Until("Bonus:PreEasing"));
    EXPECT_THAT(record.MajorDonePresentation, ElementsAre(J1));
    // The major on the first reel stays; the one on reel 4 is lit.
    EXPECT_EQ(game.BonusUtility->VisibleSymbols[1][1], J1);
    // J1 showed on two reels; one of them has become K1 while the other keeps J1.
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, K1), 1);
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, U3), 1);
    // The act's retrigger is carried out by the queue, without the retrigger transition.
    ASSERT_TRUE(play.Until("Bonus:spin"));
    EXPECT_THAT(play.Lines({"console calling swap Stage"}), Not(IsEmpty()));
    // FrameOf gives -1 for a line the log doesn't hold, so this says the state was not entered at
    // any time so far.
    EXPECT_EQ(play.FrameOf("state Bonus:Branch"), -1);
    EXPECT_FALSE(game.BonusUtility->justRetriggered);
    const std::vector<std::string> order = {"PlaySound \"Fly11\"", "PlaySound \"Fly13\"", "PlaySound \"RetriggerBell\"",
                                            "PlaySound \"CaptureM17\"", "PlaySound \"MajorTransform17\""};
    // Compares each sound with the one before it; equal frames pass, so two sounds may start
    // together.
    for (std::size_t step = 1; step < order.size(); ++step)
        EXPECT_LE(play.FrameOf(order[step - 1]), play.FrameOf(order[step])) << order[step];
    EXPECT_THAT(play.Lines({"draw", "\"TorrikTop11\""}), Not(IsEmpty()));
    EXPECT_THAT(play.Lines({"draw", "\"LitJ1\""}), Not(IsEmpty()));

    // The same torriks again: nothing more to present, and they spin in lit.
    ASSERT_TRUE(play.Until("Bonus:idle"));
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, T1), 0);
    EXPECT_EQ(Count(game.BonusUtility->VisibleSymbols, U1), 1);
    // The end of the bonus puts the plain symbols back and empties the record.
    ASSERT_TRUE(play.Until("Main:returnFromBonus", 40000));
    EXPECT_THAT(play.Lines({"event SwapBackWilds"}), Not(IsEmpty()));
    EXPECT_THAT(record.TorriksDonePresentation, IsEmpty());
    EXPECT_THAT(record.MajorDonePresentation, IsEmpty());
}

TEST(TorrikCollection, OnTouchBuildsTheFreeGameCounterTextFollowsTheMajorsGames) {
    Play play(PackConfig("torrikcollection"), "TABLET/VRX");
    Game& game = play.game();
    play.Start("torriks");
    ASSERT_TRUE(play.Until("Bonus:MajorTransform"));
    play.session.Step();
    const auto& variables = play.session.host.Screen("Slot").variables();
    ASSERT_TRUE(variables.contains("TOTAL_GAMES"));
    // The screen variable holds text, hence the meter is turned into text before the comparison.
    EXPECT_EQ(variables.at("TOTAL_GAMES"), Cat(game.BonusUtility->totalFreeSpinsMeter));
    // Ten games before the transform plus the major's three, the same gain the first test measures
    // for this round.
    EXPECT_EQ(game.BonusUtility->totalFreeSpinsMeter, 13);
}

TEST(TorrikCollection, TwoGroupsOfOneActComeInTurnAndARetriggerInTheBonusRingsNoBell) {
    Play play(PackConfig("torrikcollection"));
    Game& game = play.game();
    play.Start("torriks-together");
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    TorrikStage& record = TorrikRecord(game);
    EXPECT_THAT(record.TorriksDoingPresentation, ElementsAre(T1, T2));
    EXPECT_FALSE(record.MajorDoingPresentation);
    ASSERT_TRUE(play.Until("Bonus:PreEasing"));
    // The second group of the act needs its own pass through PreEasing and Easing; it doesn't join
    // the first group's flight.
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    EXPECT_THAT(record.TorriksDoingPresentation, ElementsAre(T3));
    EXPECT_EQ(record.MajorDoingPresentation, J1);
    // The scatter retrigger of the next spin, whose torriks were all presented: no bell, and the common retrigger.
    ASSERT_TRUE(play.Until("Bonus:Branch", 4000));
    EXPECT_EQ(play.FrameOf("state Bonus:bell"), -1);
    EXPECT_THAT(play.States(), Contains("Bonus:winCycle"));
}

TEST(TorrikCollection, AnActThatPaysPresentsItsTorriksAfterItsWinCycleInPlaceOfTheNextFreeSpin) {
    Play play(PackConfig("torrikcollection"));
    play.Start("torriks-paid");
    ASSERT_TRUE(play.Until("Bonus:winCycle"));
    ASSERT_TRUE(play.Until("Bonus:wait", 4000));
    const std::vector<std::string> states = From(play.States(), "Bonus:winCycle");
    // An assertion, not an expectation, because the next line builds a range of three from begin()
    // and would run past the end of a shorter list.
    ASSERT_THAT(states, SizeIs(testing::Ge(3u)));
    EXPECT_THAT(std::vector(states.begin(), states.begin() + 3), ElementsAre("Bonus:winCycle", "Bonus:PreEasing", "Bonus:Easing"));
    EXPECT_THAT(TorrikRecord(play.game()).TorriksDonePresentation, ElementsAre(T1, T2));
}

// The group lands on the first frame past 1.5 s, while its cell movies still play: its panel sprites show from there on.
TEST(TorrikCollection, AGroupLandsHalfASecondAfterItsFlightWhileItsMoviesPlayOn) {
    Play play(PackConfig("torrikcollection"));
    Game& game = play.game();
    play.Start("torriks");
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    const TorrikStage& record = TorrikRecord(game);
    const double start = *record.EasingStartTime;
    // Zero stands for "not landed yet" and also ends the loop once it is replaced. The loop gives
    // up after 600 frames or when the state changes.
    double landed = 0;
    for (int frame = 0; frame < 600 && play.session.StateName() == "Bonus:Easing" && !landed; ++frame) {
        play.session.Step();
        if (record.TorriksDonePresentation.Contains(T1)) landed = game.Now();
    }
    EXPECT_GT(landed - start, 1.5);
    // Together with the check above this brackets the landing: later than 1.5 s after the start,
    // but by less than 0.05 s.
    EXPECT_LT(landed - start, 1.5 + 0.05);
    // Still in Easing after the landing, which shows that the state waits for more than the
    // group's arrival.
    EXPECT_EQ(play.session.StateName(), "Bonus:Easing");
}

TEST(TorrikCollection, AGroupWithShortMoviesLandsByTimeAndTheQueueGoesOn) {
    // Movies shorter than the landing time would leave the group flying for ever.
    Play play(PackConfig("torrikcollection", "[assets.movies]\n\"TorrikMov*\" = [224, 224, 0.5]\n\"Fly*\" = [160, 160, 0.5]\n"));
    Game& game = play.game();
    play.Start("torriks");
    ASSERT_TRUE(play.Until("Bonus:Easing"));
    // The movies last 0.5 s and the landing comes after 1.5 s, so the group must land with no
    // movie left playing for the queue to get here.
    ASSERT_TRUE(play.Until("Bonus:PreEasing", 600));
    EXPECT_THAT(TorrikRecord(game).TorriksDonePresentation, ElementsAre(T1, T2));
    EXPECT_TRUE(play.Until("Bonus:wait", 600));
}

TEST(TorrikCollection, ATorrikWithoutAPriorityNamesTheField) {
    Play play(PackConfig("torrikcollection"));
    Game& game = play.game();
    play.Start("torriks");
    ASSERT_TRUE(play.Until("Bonus:PreEasing"));
    game.CurrentAct().Ext<TorrikAct>().TorrikCollectedPriority.erase(T2);
    // Calls the lookup directly, so the error comes from it alone and not from playing on as in
    // the next test.
    EXPECT_THAT([&] { TorrikPriority(game, T2); }, testing::ThrowsMessage<Error>(HasSubstr("TorrikCollectedPriority")));
}

TEST(TorrikCollection, AnActLackingThePriorityOfAListedSymbolStopsWithAnErrorNamingTheField) {
    struct Case {
        std::string field;
        int symbol;
    };
    // Every case gets its own Play, since the erased entry and the error that follows would carry
    // over into the next one.
    for (const Case& test : {Case{"TorrikCollectedPriority", T2}, Case{"MajorTransformPriority", J1}}) {
        SCOPED_TRACE(test.field);
        Play play(PackConfig("torrikcollection"));
        play.Start("torriks-together");
        ASSERT_TRUE(play.Until("Bonus:PreEasing"));
        TorrikAct& fields = play.game().CurrentAct().Ext<TorrikAct>();
        // The J1 case means something only in an act that transforms a major, so this is made
        // certain before its priority is removed.
        ASSERT_TRUE(fields.MajorTransform);
        (test.field == "TorrikCollectedPriority" ? fields.TorrikCollectedPriority : fields.MajorTransformPriority).erase(test.symbol);
        // The quotes are part of the match, so the message has to give the exact field name and
        // not a longer one containing it.
        EXPECT_THAT(ErrorWithin(play), HasSubstr(Cat("\"", test.field, "\"")));
    }
}

}  // namespace
}  // namespace rw::test
