// The older base's independent reels, as archive-independent (down each reel) and archive-independent-rows (across each row)
// give them: whole rounds that land every cell on its own strip with its sounds, the resting rows beside each cell, the
// numbering and its edges, a layout refresh during a spin, a disabled cell, the start and stop delays, and the spinner
// events' handlers, bound once.
#include <gmock/gmock.h>

#include "common/Library/IndependentSpinner.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "tests/archive/ArchiveGame.h"
#include "tests/archive/Rounds.h"

namespace rw::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct IndependentRounds : RoundsOf {
    explicit IndependentRounds(std::string_view id) : RoundsOf(dev::LoadConfig(std::string(id), dev::DefaultConfigFolder())) {}

    IndependentSpinner& spinner() { return IndependentSpinnerOf(game()); }
    // The round's press, then frames until the reels of the spin have begun.
    void Begin(std::string_view gaffe) {
        session.host.ArmGaffe(gaffe);
        Game& g = game();
        g.CurrentMainState = g.MainStates.Find((*g.MainUtility->newBet)());
        ASSERT_TRUE(Until([&] { return session.StateName() == "Main:spin" && !session.host.RequestPending(); }));
        session.Step();
    }
    // The sounds that the trace heard whose names begin so, without the screen's name.
    std::vector<std::string> Heard(std::string_view prefix) const {
        std::vector<std::string> heard;
        constexpr std::string_view played = " sound Main.PlaySound \"";
        for (const std::string& line : trace)
            if (const std::size_t at = line.find(Cat(played, prefix)); at != std::string::npos) {
                const std::size_t name = at + played.size();
                heard.push_back(line.substr(name, line.find('"', name) - name));
            }
        return heard;
    }
    // Every display cell shows the act's picture.
    void ShowsTheAct(std::string_view what) {
        Game& g = game();
        const VisibleSymbolGrid& shown = g.MainUtility->VisibleSymbols;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment)
                EXPECT_EQ(shown[reel][segment], g.MainStage->GetReelPicture(g.MainUtility->CurrentAct, reel, segment))
                    << what << " reel " << reel << " segment " << segment;
    }
};

struct Columns : IndependentRounds {
    Columns() : IndependentRounds("archive-independent") {}
};
struct Rows : IndependentRounds {
    Rows() : IndependentRounds("archive-independent-rows") {}
};

// Both numberings play their rounds: every cell lands on its own strip with its reel's stop sound, and the scatters that can
// still count sound "BonusStop" numbered in landing order.
void PlaysItsRounds(IndependentRounds& play) {
    for (const std::string_view gaffe : {"no-win", "small-win", "big-win"}) {
        play.Round(gaffe);
        play.ShowsTheAct(gaffe);
        play.MetersAgree(gaffe, play.MainWin());
        std::vector<std::string> stops = play.Heard("ReelStop");
        ASSERT_EQ(stops.size(), 15u) << gaffe << ": a stop sound a cell";
        for (int reel = 1; reel <= 5; ++reel) EXPECT_EQ(std::ranges::count(stops, Cat("ReelStop", reel)), 3) << gaffe;
    }
    play.Round("smart");
    play.ShowsTheAct("smart");
    EXPECT_THAT(play.Heard("BonusStop"), ElementsAre("BonusStop1", "BonusStop2"));

    const std::vector<std::string> bonus = play.Round("bonus");
    for (const char* state : {"Main:bell", "Bonus:spin", "Main:returnFromBonus"}) EXPECT_THAT(bonus, Contains(state));
    play.MetersAgree("after the bonus", play.game().BonusUtility->winMeter);
}

TEST_F(Columns, RoundsLandEveryCellWithItsSounds) {
    PlaysItsRounds(*this);
}

TEST_F(Rows, RoundsLandEveryCellWithItsSounds) {
    PlaysItsRounds(*this);
}

// Across the rows too, the rows that the initialisation puts above and below each cell come from the strips taken down each
// reel, whatever the numbering: a cell starts beside the strip of the cell that the column order numbers so, until its first
// advances bring its own.
TEST_F(Rows, EachCellIsInitialisedBetweenSymbolsOfTheStripTakenDownEachReel) {
    Game& g = game();
    GameStage& stage = *g.MainStage;
    spinner().start().Init->VisibleSymbols();
    const VisibleSymbolGrid& shown = g.MainUtility->VisibleSymbols;
    int differs = 0;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) {
            const int own = spinner().GetIndependentReel(reel, segment), column = (reel - 1) * 3 + segment;
            EXPECT_EQ(shown.Below[reel][segment], stage.GetSymbolFromReel(column, 1)) << reel << " " << segment;
            EXPECT_EQ(shown.Above[reel][segment], stage.GetSymbolFromReel(column, 2)) << reel << " " << segment;
            differs += stage.GetSymbolFromReel(column, 2) != stage.GetSymbolFromReel(own, 2);
        }
    EXPECT_GT(differs, 0) << "the strips tell the numberings apart";
}

// Mid-spin, each cell is drawn at its display cell and cut to it: the parts of the symbols passing through it add up to one
// symbol's height, in the rows below the first too, whose independent reels no display reel numbers.
TEST_F(Rows, EachMovingCellIsDrawnInItsOwnCell) {
    Begin("no-win");
    for (int frame = 0; frame < 40; ++frame) session.Step();
    ASSERT_EQ(session.StateName(), "Main:spin");
    const Settings& settings = ActiveSettings(game());
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) {
            const CellPoint& cell = settings.Cell(reel, segment);
            double shown = 0;
            for (const dev::DrawCall& call : session.host.recorder.draws)
                if (call.kind == dev::DrawCall::Kind::Sprite && call.source && call.place.x == cell.x && call.place.y >= cell.y &&
                    call.place.y < cell.y + settings.symbolHeight)
                    shown += call.source->Height();
            EXPECT_NEAR(shown, settings.symbolImageHeight, 1e-6) << "reel " << reel << " segment " << segment;
        }
}

// The numberings of five reels of three cells, each way round, and a number past the cells, which no display cell answers:
// an award cell that the host names so is refused by name.
TEST_F(Columns, CellsAreNumberedEitherWayAndNoNumberPastTheCellsHasACell) {
    struct Case {
        bool rows;
        DisplayCell cell;
        int number;
    };
    for (const Case& c : {Case{false, {2, 1}, 4}, Case{false, {5, 3}, 15}, Case{true, {1, 2}, 6}, Case{true, {2, 2}, 7}}) {
        game().LYT.Set("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", c.rows);
        EXPECT_EQ(spinner().GetIndependentReel(c.cell.reel, c.cell.segment), c.number) << c.rows;
        EXPECT_EQ(spinner().GetDispReelAndSegment(c.number, 1), c.cell) << c.rows;
        EXPECT_THROW(spinner().GetDispReelAndSegment(16, 1), Error) << c.rows;
    }
    game().LYT.Set("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", false);
    host::Award award;
    award.involved = {{15, 0}};
    award.Ext<IndependentAward>().ChangeToDisp = true;
    List<host::Award> awards{award};
    try {
        game().MainUtility->parseAwards->ConvertInvolvedReelSeg(awards);
        ADD_FAILURE() << "a cell past the window was converted";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("independent reel 16"));
    }
    awards[1].involved = {{3, 0}, {14, 0}};
    game().MainUtility->parseAwards->ConvertInvolvedReelSeg(awards);
    EXPECT_THAT(awards[1].involved, ElementsAre(host::Cell{1, 0}, host::Cell{4, 2}));
    EXPECT_FALSE(awards[1].Ext<IndependentAward>().ChangeToDisp) << "converted once";
}

// A layout refresh while the cells move waits for the spin's last update, which rebuilds the records; one that comes while
// they rest rebuilds them at once. Rebuilt, they rest until the next start, and the spins land on their acts.
TEST_F(Columns, ARefreshDuringASpinRebuildsTheCellsOnceTheyHaveLanded) {
    Begin("small-win");
    const Ref<SpinRecord> before = game().SpinnerState[1]->cells[1];
    game().Event->Trigger("RefreshLayout");
    EXPECT_TRUE(spinner().RefreshLayout);
    EXPECT_EQ(game().SpinnerState[1]->cells[1], before) << "not while the spin state updates them";
    ASSERT_TRUE(Until([&] { return session.StateName() != "Main:spin"; }));
    EXPECT_FALSE(spinner().RefreshLayout);
    EXPECT_NE(game().SpinnerState[1]->cells[1], before) << "rebuilt";
    ASSERT_TRUE(Until([&] { return Rests(); }));

    const Ref<SpinRecord> fresh = game().SpinnerState[1]->cells[1];
    game().Event->Trigger("RefreshLayout");
    EXPECT_FALSE(spinner().RefreshLayout);
    EXPECT_NE(game().SpinnerState[1]->cells[1], fresh) << "rebuilt at once";
    Begin("big-win");
    ASSERT_TRUE(Until([&] { return Rests(); }));
    ShowsTheAct("after the refreshes");
}

// The spin state goes on updating the spinner after every cell has landed while it holds for the underscore's beat, and
// slams it at a press: the records that a refresh rebuilt then, whether it waited for the spin or came during the hold,
// rest where the cells landed.
TEST_F(Columns, TheCellsThatARefreshRebuiltRestThroughTheUpdatesOfABeatHold) {
    Begin("small-win");
    game().Event->Trigger("RefreshLayout");
    Spinner& reels = *game().MainUtility->ReelSpinner;
    ASSERT_TRUE(Until([&] { return session.StateName() != "Main:spin"; }));
    const auto hold = [&](std::string_view what) {
        for (int frame = 0; frame < 30; ++frame) {
            session.Step();
            if (frame % 10 == 0) (*reels.Slam)();
            EXPECT_TRUE((*reels.Update)()) << what << " " << frame;
        }
        ShowsTheAct(what);
        for (const Ref<SpinRecord>& column : game().SpinnerState)
            for (const Ref<SpinRecord>& cell : column->cells) EXPECT_EQ(cell->state, "Done") << what;
    };
    hold("a refresh that waited");
    game().Event->Trigger("RefreshLayout");
    hold("a refresh during the hold");
}

// A cell that a layer disables takes no part in the motion and does not hold the spin's end, which the others' landing makes.
TEST_F(Columns, ADisabledCellDoesNotHoldTheSpin) {
    Begin("no-win");
    SpinRecord& cell = *game().SpinnerState[3]->cells[2];
    cell.isDisabled = true;
    ASSERT_NE(cell.state, "Done");
    EXPECT_TRUE(Until([&] { return session.StateName() != "Main:spin"; }, 2000));
    EXPECT_NE(cell.state, "Done");
}

// Each cell starts after its reel's and its row's delay, and a reel's stop delay gives its cells that many more advances.
TEST_F(Columns, CellsStartByReelAndRowAndLandByTheirReelsStopDelay) {
    game().LYT.Set("SPINNER.START_DELAY.REEL2", -0.1);
    game().LYT.Set("SPINNER.STOP_DELAY_COUNT.REEL4", 3);
    game().Event->Trigger("RefreshLayout");
    Begin("no-win");
    const auto cell = [&](int reel, int segment) -> SpinRecord& { return *game().SpinnerState[reel]->cells[segment]; };
    EXPECT_DOUBLE_EQ(cell(1, 1).splineTime - cell(2, 3).splineTime, 0.2);
    EXPECT_EQ(cell(4, 2).currentAdvanceCount - cell(1, 2).currentAdvanceCount, 3);
    Until([&] { return session.StateName() != "Main:spin"; });
    ShowsTheAct("delayed");
}

// Each spinner module registers the spinner events' handlers bound when it loads, so a handler bound before both runs twice
// an event; one bound between them, once.
int starts = 0, dones = 0;

void BindStartHandler(Game& game) {
    game.Ext<SpinnerEventHandlers>().HandleReelSpinningStart = [](Game&, const EventArgs&) { ++starts; };
}

void BindDoneHandler(Game& game) {
    game.Ext<SpinnerEventHandlers>().HandleReelSpinningDone = [](Game&, const EventArgs&) { ++dones; };
}

const Module handler{"tests/archive-spinner-handler", "RollupPlayer", BindStartHandler};
const Module between{"tests/archive-spinner-handler", "IndependentReelSpinner", BindDoneHandler};

TEST(ArchivedIndependentSpinner, AHandlerBoundBeforeBothSpinnersRunsTwiceAnEventAndOneBoundBetweenThemOnce) {
    ArchiveGame archive;
    Game& game = archive.Boot({Layer{"tests/archive-spinner-handler"}});
    starts = dones = 0;
    game.Event->Trigger("ReelSpinnerStart");
    game.Event->Trigger("ReelSpinnerDone", 1);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(dones, 1);
}

}  // namespace
}  // namespace rw::test
