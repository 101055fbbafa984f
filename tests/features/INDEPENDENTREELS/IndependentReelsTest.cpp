// The independent-reels pack on the development host: numbering, landing, smart sounds, slam, refresh, award cells, the
// replay check and the stop overlays.
#include <gmock/gmock.h>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/TournamentBetMessage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/Platform/Prototype/Publisher/FERNWICK/Fernwick.h"
#include "common/StageUtility.h"
#include "common/SystemText.h"
#include "devhost/DevHost.h"
#include "devhost/Run.h"
#include "features/INDEPENDENTREELS/IndependentReels.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int B1 = 1;

struct Independent : Play {
    explicit Independent(std::string_view id = "independentreels", std::string_view platform = "PROTOTYPE/VRX",
                         const std::string& extra = {})
        : Play(PackConfig(std::string(id), extra), platform) {}

    IndependentSpinner& spinner() { return IndependentSpinnerOf(game()); }
    StageUtility& main() { return *game().MainUtility; }
    // Plays until the reels of the spin begun by the gaffe have stopped.
    void Land(std::string_view gaffe) {
        Start(gaffe);
        ASSERT_TRUE(Until("Main:spin"));
        for (int frame = 0; frame < 2000 && game().StageName() == "Main" && session.StateName() == "Main:spin"; ++frame) session.Step();
    }
    // The strip symbol at a position from 0 of an independent reel.
    int StripSymbol(int strip, int position) {
        return game().Stage->GetSymbolFromReel(strip, Modulo(position, game().Stage->GetStopCount(strip)) + 1);
    }
};

// Unequal reels, as a 3-4-5-4-3 window has them.
int UnequalSegments(GameStage&, int reel) {
    constexpr int rows[] = {3, 4, 5, 4, 3};
    return reel >= 1 && reel <= 5 ? rows[reel - 1] : 0;
}

TEST(IndependentReelsTest, CellsAreNumberedDownEachReelOrAcrossEachRow) {
    struct Case {
        std::string_view config;
        int reel;
        DisplayCell cell;
    };
    for (const Case& c : {Case{"independentreels", 4, {2, 1}}, Case{"independentreels", 15, {5, 3}},
                          Case{"independentreels-rowmajor", 4, {4, 1}}, Case{"independentreels-rowmajor", 6, {1, 2}}}) {
        Independent play(c.config);
        EXPECT_EQ(play.spinner().GetDispReelAndSegment(c.reel, 1), c.cell) << c.config << " " << c.reel;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) {
                const int number = play.spinner().GetIndependentReel(reel, segment);
                EXPECT_EQ(play.spinner().GetDispReelAndSegment(number, 1), (DisplayCell{reel, segment})) << c.config;
            }
    }
    Independent play;
    play.game().Stage->GetSegmentCount = UnequalSegments;
    EXPECT_EQ(play.spinner().GetDispReelAndSegment(8, 1), (DisplayCell{3, 1}));
    EXPECT_EQ(play.spinner().GetIndependentReel(2, 4), 7);
    EXPECT_THROW(play.spinner().GetDispReelAndSegment(20, 1), Error);
}

int ThreeRows(GameStage&, int) {
    return 3;
}

// Within an update the numbering answers from the first cells listed as it began: the same cells as outside one, down the
// reels or across the rows, on equal and unequal reels, and still no cell past a window numbered down its reels.
TEST(IndependentReelsTest, AnUpdateNumbersTheCellsAsTheSpinnerDoes) {
    for (const bool rowMajor : {false, true})
        for (const bool unequal : {false, true}) {
            Independent play(rowMajor ? "independentreels-rowmajor" : "independentreels");
            if (unequal) play.game().Stage->GetSegmentCount = UnequalSegments;
            const int numbers = rowMajor ? 25 : unequal ? 19 : 15;
            List<DisplayCell> outside;
            for (int number = 1; number <= numbers; ++number) outside.push_back(play.spinner().GetDispReelAndSegment(number, 2));
            const UpdateShape shape(play.game());
            for (int number = 1; number <= numbers; ++number)
                EXPECT_EQ(play.spinner().GetDispReelAndSegment(number, 2), outside[number]) << rowMajor << unequal << " " << number;
            if (!rowMajor) {
                EXPECT_THROW(play.spinner().GetDispReelAndSegment(numbers + 1, 1), Error);
            }
        }
}

// An update numbers the cells by the shape that the host gave as it began, and only while it runs, an inner one included.
TEST(IndependentReelsTest, AnUpdateHoldsTheWindowsShapeForItselfAlone) {
    Independent play;
    play.Land("no-win");
    EXPECT_THAT(play.spinner().updateShape, SizeIs(0));
    GameStage& stage = *play.game().Stage;
    stage.GetSegmentCount = UnequalSegments;
    EXPECT_EQ(play.spinner().GetDispReelAndSegment(8, 1), (DisplayCell{3, 1}));
    {
        const UpdateShape outer(play.game());
        stage.GetSegmentCount = ThreeRows;
        { const UpdateShape inner(play.game()); }
        EXPECT_EQ(play.spinner().GetDispReelAndSegment(8, 1), (DisplayCell{3, 1}));
    }
    EXPECT_EQ(play.spinner().GetDispReelAndSegment(8, 1), (DisplayCell{3, 2}));
    // An update of the same shape after it numbers across the rows once the layout says so.
    { const UpdateShape down(play.game()); }
    play.game().LYT.Set("SPINNER.INDEPENDENT_REELS.PROPERTIES.ROWMAJOR", true);
    const UpdateShape across(play.game());
    EXPECT_EQ(play.spinner().GetDispReelAndSegment(2, 1), (DisplayCell{2, 1}));
}

// The reel library learns that the stage spins its cells alone for an update's length only: off an independent stage, in
// an update or after one, a reel's window takes all of its segments.
TEST(IndependentReelsTest, TheReelsTakeAnUpdatesStageForItsLengthAlone) {
    Independent play;
    Reel& reel = *play.game().Reel;
    const Column visible = List<int>::Filled(3, B1);
    const auto edges = [&] { return reel.GetTopAndBottomSegment(visible); };
    {
        const UpdateShape shape(play.game());
        EXPECT_EQ(edges(), std::pair(1, 1));
    }
    play.main().independent = false;
    EXPECT_EQ(edges(), std::pair(1, 3));
    const UpdateShape shape(play.game());
    EXPECT_EQ(edges(), std::pair(1, 3));
}

// While the drawer under the pack's is the bare standard one, an update draws each display reel's cells straight: it draws
// what a wrapped drawer draws symbol by symbol, a layer's change of the layout as a cell lands in mid-update included.
TEST(IndependentReelsTest, AnUpdateDrawsItsCellsStraightAsTheDrawerWould) {
    const auto sprites = [](bool wrapped) {
        Independent play;
        Reel& reel = *play.game().Reel;
        IndependentReel& earlier = reel.Ext<IndependentReel>();
        EXPECT_FALSE(IsStandardDrawer(reel.DrawSymbol));
        EXPECT_TRUE(IsStandardDrawer(earlier.independent_DrawSymbol));
        if (wrapped) {
            earlier.independent_DrawSymbol.Wrap([](Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment,
                                                   double x, double y, double offset,
                                                   bool noClip) { return previous(self, symbol, reel, segment, x, y, offset, noClip); });
            EXPECT_FALSE(IsStandardDrawer(earlier.independent_DrawSymbol));
        }
        play.game().Event->Register("ReelSpinnerBounceDown", Callback::Capturing([](Game& game, const EventArgs& event) {
                                        if (event.p1.Number() == 8) game.LYT.Set("LAYERS.SymbolStatic", -12);
                                    }));
        play.Land("smart");
        return play.Lines({"draw", ".sprite"});
    };
    const std::vector<std::string> straight = sprites(false);
    EXPECT_EQ(straight, sprites(true));
    EXPECT_TRUE(
        std::any_of(straight.begin(), straight.end(), [](const std::string& line) { return line.find(" -12 ") != std::string::npos; }));
}

// The pack's edges of a cell are known without asking, but a layer's own are asked by every cell that an update draws.
TEST(IndependentReelsTest, ALayersEdgesOfACellAreAskedInAnUpdate) {
    Independent play;
    static int asked;
    asked = 0;
    // Only the update's calls: other callers of the member must not stand in for the update's own.
    play.game().Reel->GetTopAndBottomSegment.Wrap([](Previous<&Reel::GetTopAndBottomSegment> previous, Reel& self, const Column& visible) {
        if (self.Ext<IndependentReel>().updating) ++asked;
        return previous(self, visible);
    });
    play.Land("smart");
    EXPECT_GT(asked, 0);
}

// Each cell lands on its own stop, with its strip's neighbours beside it; a reel's stop delay adds advances, not stops.
TEST(IndependentReelsTest, EveryCellLandsOnItsOwnStop) {
    Independent play;
    play.Land("smart");
    const Grid<int>& stops = IndependentStopsOf(play.game(), play.game().CurrentAct());
    VisibleSymbolGrid& grid = play.main().VisibleSymbols;
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment) {
            const int strip = play.spinner().GetIndependentReel(reel, segment);
            const int stop = stops[reel][segment];
            EXPECT_EQ(grid[reel][segment], play.StripSymbol(strip, stop)) << reel << "," << segment;
            EXPECT_EQ(grid.Above[reel][segment], play.StripSymbol(strip, stop - 1)) << reel << "," << segment;
            EXPECT_EQ(grid.Below[reel][segment], play.StripSymbol(strip, stop + 1)) << reel << "," << segment;
            EXPECT_EQ(CellRecord(play.game(), reel, segment).state, "Done");
        }
    EXPECT_EQ(CellRecord(play.game(), 5, 1).currentAdvanceCount - CellRecord(play.game(), 1, 1).currentAdvanceCount, 8);
    EXPECT_EQ(grid[1][2], B1);
    EXPECT_EQ(grid[2][1], B1);
    // One stop sound a cell, panned by its display reel: the middle one not at all.
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop1\" pan=-1"}), SizeIs(3));
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop5\" pan=1"}), SizeIs(3));
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop2\" pan=-0.5"}), SizeIs(3));
    EXPECT_THAT(play.Lines({"PlaySound \"ReelStop3\""}), AllOf(SizeIs(3), Each(EndsWith(" pan=0"))));
}

TEST(IndependentReelsTest, ACellAtStopZeroShowsTheStripsEndAboveIt) {
    Independent play;
    play.Land("big-win");
    const int strip = play.spinner().GetIndependentReel(1, 1);
    const int last = play.game().Stage->GetStopCount(strip) - 1;
    EXPECT_EQ(play.main().VisibleSymbols.Above[1][1], play.StripSymbol(strip, last));
    EXPECT_EQ(play.main().VisibleSymbols.Below[1][1], play.StripSymbol(strip, 1));
}

// Before the first spin every cell has the first two symbols of a strip beside it, the strips taken down each reel even where
// the spinner numbers the cells across the rows: cell (2, 1) is independent reel 2 there, yet starts beside strip 4.
TEST(IndependentReelsTest, TheRowsBesideTheCellsStartFromTheStripsTakenDownEachReel) {
    for (const std::string_view config : {"independentreels", "independentreels-rowmajor"}) {
        Independent play(config);
        play.spinner().start().Init->VisibleSymbols();
        const VisibleSymbolGrid& grid = play.main().VisibleSymbols;
        int strip = 0;
        for (int reel = 1; reel <= 5; ++reel)
            for (int segment = 1; segment <= 3; ++segment) {
                ++strip;
                EXPECT_EQ(grid.Below[reel][segment], play.StripSymbol(strip, 0)) << config << " " << reel << "," << segment;
                EXPECT_EQ(grid.Above[reel][segment], play.StripSymbol(strip, 1)) << config << " " << reel << "," << segment;
            }
    }
}

// Smart cells are chosen in independent reel order; their sounds are numbered in landing order.
TEST(IndependentReelsTest, CellsThatCanStillMakeTheThresholdPlaySmartSounds) {
    Independent play;
    const auto smart = [&play](std::initializer_list<int> bonus) {
        const Ref<AnticipationHandler> held = play.game().Make<AnticipationHandler>();
        AnticipationHandler& record = *held;
        record.threshold = 3;
        record.symbol = B1;
        for (int k = 1; k <= 9; ++k) {
            record.symbolByReel.push_back("1");
            record.ReelPicture.push_back({std::find(bonus.begin(), bonus.end(), k) != bonus.end() ? B1 : 2});
            record.smartSound.push_back(false);
        }
        play.game().IntelliSymbols->Ext<IndependentIntelliSymbols>().ProcessByIndependentSymbol(record);
        std::vector<int> cells;
        for (int k = 1; k <= 9; ++k)
            if (record.smartSound[k]) cells.push_back(k);
        return cells;
    };
    EXPECT_THAT(smart({2, 5, 9}), ElementsAre(2, 5, 9));
    EXPECT_THAT(smart({8, 9}), ElementsAre());

    play.Land("smart");
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop1\""}), SizeIs(1));
    EXPECT_THAT(play.Lines({"PlaySound \"BonusStop2\""}), SizeIs(1));
    EXPECT_TRUE(CellRecord(play.game(), 1, 2).smartReel);
    EXPECT_TRUE(CellRecord(play.game(), 2, 1).smartReel);
    EXPECT_FALSE(CellRecord(play.game(), 1, 1).smartReel);
}

// Cells still waiting for their start delay start at once, and every cell lands after its start bounce and one advance; the
// stage's anticipation sound stops with the slam.
TEST(IndependentReelsTest, ASlamLandsEveryCellAtOnce) {
    Independent play;
    play.Start("small-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    const std::size_t stopsBefore = play.Lines({"Main.StopSound \"Anticipation\""}).size();
    (*play.main().ReelSpinner->Slam)();
    EXPECT_THAT(play.Lines({"Main.StopSound \"Anticipation\""}), SizeIs(stopsBefore + 1));
    int frames = 0;
    while (!(*play.main().ReelSpinner->Update)() && frames < 200) {
        play.session.Step();
        ++frames;
    }
    EXPECT_LT(frames, 40);
    const Grid<int>& stops = IndependentStopsOf(play.game(), play.game().CurrentAct());
    for (int reel = 1; reel <= 5; ++reel)
        for (int segment = 1; segment <= 3; ++segment)
            EXPECT_EQ(play.main().VisibleSymbols[reel][segment],
                      play.StripSymbol(play.spinner().GetIndependentReel(reel, segment), stops[reel][segment]));
}

// A refresh rebuilds the cell records only while every cell rests; the standard spinner's refresh leaves them alone.
TEST(IndependentReelsTest, ALayoutRefreshWaitsForTheCellsToRest) {
    Independent play;
    play.Round("no-win");
    play.game().Event->Trigger("RefreshLayout");
    EXPECT_FALSE(play.spinner().RefreshLayout);
    EXPECT_EQ(CellRecord(play.game(), 1, 1).state, "Advance");
    ASSERT_EQ(play.game().SpinnerState[5]->cells.size(), 3);
    // The rebuilt records wait for the next start, so a second refresh waits too.
    play.game().Event->Trigger("RefreshLayout");
    EXPECT_TRUE(play.spinner().RefreshLayout);
    play.Round("no-win");
    EXPECT_FALSE(play.spinner().RefreshLayout);

    play.Round("no-win");
    play.Start("no-win");
    ASSERT_TRUE(play.Until("Main:spin"));
    play.session.Step();
    play.game().Event->Trigger("RefreshLayout");
    EXPECT_TRUE(play.spinner().RefreshLayout);
    ASSERT_TRUE(play.Until("Main:idle"));
    EXPECT_FALSE(play.spinner().RefreshLayout);
    EXPECT_EQ(CellRecord(play.game(), 1, 1).state, "Advance");
}

// The host names scatter cells by independent reel; parsing turns only those lists into display cells, once.
TEST(IndependentReelsTest, MarkedAwardCellsBecomeDisplayCells) {
    Independent play;
    play.Land("no-win");
    List<host::Award> awards;
    host::Award& marked = awards.push_back({});
    marked.involved = {{3, 0}, {14, 0}};
    marked.Ext<IndependentAward>().ChangeToDisp = true;
    host::Award& plain = awards.push_back({});
    plain.involved = {{3, 0}};
    ParseAwards& parse = *play.main().parseAwards;
    parse.ConvertInvolvedReelSeg(awards);
    EXPECT_THAT(awards[1].involved, ElementsAre(host::Cell{1, 0}, host::Cell{4, 2}));
    EXPECT_THAT(awards[2].involved, ElementsAre(host::Cell{3, 0}));
    parse.ConvertInvolvedReelSeg(awards);
    EXPECT_THAT(awards[1].involved, ElementsAre(host::Cell{1, 0}, host::Cell{4, 2}));
}

// The scatter award of the bonus trigger comes by independent reel and is presented on the cells that show the scatters.
TEST(IndependentReelsTest, TheBonusTriggerIsPresentedOnItsScatterCells) {
    Independent play("independentreels-rowmajor");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Main:bell"));
    const Act& act = play.game().CurrentAct();
    bool scatter = false;
    for (const host::Award& award : act.awards) {
        if (award.outcomeType != "ScatterRecord") continue;
        scatter = true;
        for (const host::Cell& cell : award.involved)
            EXPECT_EQ(play.main().VisibleSymbols[cell.reel + 1][cell.segment + 1], B1) << cell.reel << "," << cell.segment;
    }
    EXPECT_TRUE(scatter);
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
}

TEST(IndependentReelsTest, AReplaySetsTheCellsFirstOnlyWhereOneDiffers) {
    Independent play;
    play.Land("no-win");
    Act& act = play.game().CurrentAct();
    StageUtility& main = play.main();
    main.newBet->PrevGameResults = act;
    act.Ext<IndependentAct>().prevStops = *act.Ext<IndependentAct>().independentStops;
    Spin& spin = *play.game().MainStates.spin;
    EXPECT_FALSE(spin.CheckReelsForReplay());
    ++(*act.Ext<IndependentAct>().prevStops)[3][2];
    EXPECT_TRUE(spin.CheckReelsForReplay());
    act.Ext<IndependentAct>().prevStops.reset();
    EXPECT_THROW(spin.CheckReelsForReplay(), Error);
}

// A seek lands every cell on the given stops, with stop sounds and no smart sound.
TEST(IndependentReelsTest, ASeekLandsSilentlyButForTheStopSounds) {
    Independent play;
    play.Land("no-win");
    ASSERT_TRUE(play.Until("Main:idle"));
    const std::size_t before = play.trace.size();
    List<int> stops;
    for (int strip = 1; strip <= 15; ++strip) stops.push_back(strip == 2 ? 9 : strip == 4 ? 10 : 6);
    (*play.main().ReelSpinner->Seek)(stops, nullptr);
    for (int frame = 0; frame < 400 && !(*play.main().ReelSpinner->Update)(); ++frame) play.session.Step();
    const std::vector<std::string> after(play.trace.begin() + before, play.trace.end());
    int stopSounds = 0, smartSounds = 0;
    for (const std::string& line : after) {
        stopSounds += line.find("PlaySound \"ReelStop") != std::string::npos;
        smartSounds += line.find("PlaySound \"BonusStop") != std::string::npos;
    }
    EXPECT_EQ(stopSounds, 15);
    EXPECT_EQ(smartSounds, 0);
    EXPECT_EQ(play.main().VisibleSymbols[1][2], B1);
}

TEST(IndependentReelsTest, AnActWithoutIndependentStopsIsAnErrorThatNamesTheField) {
    Independent play;
    play.Land("no-win");
    play.game().CurrentAct().EraseExt<IndependentAct>();
    try {
        (*play.main().ReelSpinner->Start)();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("independentStops"));
    }
}

// The act's stops and its grid are compared in the host's numbering, by column or across the rows.
TEST(IndependentReelsTest, AnActWhoseStopsDisagreeWithItsCellsStopsIsAnErrorNamingTheReel) {
    struct Case {
        std::string config;
        int strip;
        std::string message;
    } cases[] = {{"independentreels", 8, "stops independent reel 8 at 7 but its independentStops put it at 6"},
                 {"independentreels-rowmajor", 12, "stops independent reel 12 at 7 but its independentStops put it at 6"}};
    for (const Case& c : cases) {
        Independent play(c.config);
        play.Land("no-win");
        EXPECT_NO_THROW((*play.main().ReelSpinner->Start)()) << c.config;
        ++play.game().CurrentAct().stops[c.strip];
        EXPECT_THAT([&] { (*play.main().ReelSpinner->Start)(); }, testing::ThrowsMessage<Error>(HasSubstr(c.message))) << c.config;
    }
}

// The phone's overlay numbers a cell down each reel by the height it is given for that reel; on reels of unequal heights
// that is not the spinner's numbering, and its stop list has holes and shared entries.
TEST(IndependentReelsTest, TheStopOverlayNumbersTheCellsDownEachReelByItsHeight) {
    Independent play("independentreels", "TABLET/VRX");
    play.Land("smart");
    MobileUI& ui = play.game().Platform->UI->Ext<MobileUI>();
    ui.Stops["Main"] = play.game().CurrentAct().stops;
    EXPECT_EQ(ui.GetStopIndex(2, 1, 5, 3), 10);
    EXPECT_EQ(ui.GetEval(2, 1, 5, 3), "4");
    play.game().Stage->GetSegmentCount = UnequalSegments;
    ui.Stops.clear();
    ui.InitStops();
    // Reel 4's last cell, 3 x 4 + 4, is the highest number.
    EXPECT_THAT(ui.Stops["Main"], SizeIs(16));
    EXPECT_EQ(ui.GetEval(3, 1, 5, 5), "11");
    EXPECT_EQ(play.spinner().GetIndependentReel(3, 1), 8);
}

// On a stage of cells the overlay's stop list gets an entry for each cell in both stages' lists, the stage of whole reels
// beside it included.
TEST(IndependentReelsTest, TheStopListOfAStageOfCellsFillsBothStagesLists) {
    Independent play("independentreels-mixed", "TABLET/VRX");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    MobileUI& ui = play.game().Platform->UI->Ext<MobileUI>();
    ui.Stops.clear();
    ui.InitStops();
    for (const char* stage : {"Main", "Bonus"}) EXPECT_THAT(ui.Stops[stage], AllOf(SizeIs(15), Each(0))) << stage;
}

// Only the layout's exact "TRUE" numbers the overlay across the rows, on every platform; the spinner reads the value as a
// switch, and numbers across the rows for "true" too.
TEST(IndependentReelsTest, OnlyTheExactTextTrueNumbersTheStopOverlayAcrossTheRows) {
    struct Case {
        const char* config;
        std::string extra;
        const char* platform;
        const char* eval;
    };
    for (const Case& c :
         {Case{"independentreels", "", "PROTOTYPE/VRX", "4"}, Case{"independentreels-rowmajor", "", "PROTOTYPE/VRX", "2"},
          Case{"independentreels-rowmajor", "", "TABLET/VRX", "2"},
          Case{"independentreels", "[layout.SPINNER.INDEPENDENT_REELS.PROPERTIES]\nROWMAJOR = \"true\"\n", "PROTOTYPE/VRX", "4"},
          Case{"independentreels", "[layout.SPINNER.INDEPENDENT_REELS.PROPERTIES]\nROWMAJOR = \"true\"\n", "TABLET/VRX", "4"}}) {
        SCOPED_TRACE(Cat(c.config, " ", c.extra, " ", c.platform));
        Independent play(c.config, c.platform, c.extra);
        play.Land("smart");
        PlatformUI& ui = *play.game().Platform->UI;
        const bool phone = !play.game().IsPrototype();
        StopLists& stops = phone ? ui.Ext<MobileUI>().Stops : ui.Ext<PrototypeUI>().Stops;
        stops["Main"] = play.game().CurrentAct().stops;
        const auto index = [&](int reel, int segment) {
            return phone ? ui.Ext<MobileUI>().GetStopIndex(reel, segment, 5, 3) : ui.Ext<PrototypeUI>().GetStopIndex(reel, segment, 5, 3);
        };
        const std::optional<std::string> eval = phone ? ui.Ext<MobileUI>().GetEval(2, 1, 5, 3) : ui.Ext<PrototypeUI>().GetEval(2, 1, 5, 3);
        EXPECT_EQ(eval, c.eval);
        EXPECT_EQ(index(2, 1), stops["Main"][std::stoi(c.eval)]);
        EXPECT_EQ(play.spinner().GetIndependentReel(2, 1), c.extra.empty() && std::string(c.config) == "independentreels" ? 4 : 2);
    }
    Independent play;
    play.Land("no-win");
    play.game().Stage->GetSegmentCount = UnequalSegments;
    PrototypeUI& ui = play.game().Platform->UI->Ext<PrototypeUI>();
    ui.Stops.clear();
    ui.InitStops();
    EXPECT_THAT(ui.Stops["Bonus"], SizeIs(16));
}

TEST(IndependentReelsTest, ATournamentCountsTheCellsAsReels) {
    Independent play("independentreels", "TABLET/VRX", "[wallet.tournament]\nspins = 10\n");
    ASSERT_TRUE(play.game().MetaGame->Tournament.IsEnabled);
    EXPECT_EQ(play.game().SystemText->BetMessage(), "InGame.PlayingNReelsNoBet");
    const auto& variables = play.session.host.Screen("Main").variables();
    ASSERT_TRUE(variables.contains("REELS"));
    EXPECT_EQ(variables.find("REELS")->second, "15");

    // The pack's tournament message is the publisher's member outside a tournament too, where the bet message is the default.
    Independent plain("independentreels", "TABLET/VRX");
    SystemText& text = *plain.game().SystemText;
    EXPECT_EQ(text.Ext<VrxSystemText>().BetMessageTournament(), "InGame.PlayingNReelsNoBet");
    EXPECT_NE(text.BetMessage(), "InGame.PlayingNReelsNoBet");
}

// Whole main reels beside independent free spins: the free spins' start leaves the main stage's rows as they were, so the
// first main spin after them lands on its act's picture, on every platform.
TEST(IndependentReelsTest, AMainStageOfWholeReelsLandsOnItsPictureAfterIndependentFreeSpins) {
    const dev::Config config = PackConfig("independentreels-mixed");
    for (const std::string& platform : config.platforms) {
        const dev::RunOutcome outcome = dev::Run(config, {.platform = platform, .spins = 3, .gaffe = "bonus"});
        EXPECT_EQ(outcome.exitCode, 0) << platform << ": " << outcome.failure;
    }
    Independent play("independentreels-mixed");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    const VisibleSymbolGrid& main = play.main().VisibleSymbols;
    for (const Grid<int>* rows : {&main.Above, &main.Below})
        for (const List<int>& reel : *rows) EXPECT_THAT(reel, SizeIs(1)) << "one row beside a whole reel";
}

// A spin of the standard spinner between two free spins of cells rebuilds the shared records and the anticipation record as
// its own: the next cell spin makes both again, with a smart-sound digit for every cell.
TEST(IndependentReelsTest, TheCellSpinRebuildsWhatAWholeReelSpinRebuiltBeforeIt) {
    Independent play("independentreels-mixed");
    play.Start("bonus");
    ASSERT_TRUE(play.Until("Bonus:spin", 40000));
    ASSERT_TRUE(play.Until("Bonus:idle"));
    Game& game = play.game();
    SpinnerInit& standard = *game.StandardSpinner->start().Init;
    standard.SpinnerState();
    standard.AnticipationHandler();
    ASSERT_FALSE(HasCellRecords(game));
    ASSERT_TRUE(play.Until("Bonus:spin"));
    play.session.Step();
    EXPECT_TRUE(HasCellRecords(game));
    EXPECT_THAT(game.AnticipationHandler->symbolByReel, SizeIs(15));
}

// The spinners that share the game's layout refresh leave an independent stage's records to the independent spinner.
TEST(IndependentReelsTest, TheOtherSpinnersRefreshOnlyOffIndependentStages) {
    Play play(PackConfig("fortune", "layers = [\"common\", \"features/INDEPENDENTREELS\"]\n"), "PROTOTYPE/FERNWICK");
    Game& game = play.game();
    FortuneReelSpinner& fortune = FortuneReelSpinnerOf(game);
    StandardSpinner& standard = *game.StandardSpinner;
    // Both spinners' reels in motion: a refresh waits for them, where it is theirs to do.
    const auto refresh = [&game, &fortune, &standard](bool independent) {
        fortune.FortuneSpinnerState.clear();
        fortune.FortuneSpinnerState.push_back(game.Make<SpinRecord>())->state = "Advance";
        game.SpinnerState.clear();
        SpinRecord& reel = *game.SpinnerState.push_back(game.Make<SpinRecord>());
        reel.state = "Advance";
        reel.cells.push_back(game.Make<SpinRecord>())->state = "Advance";
        fortune.RefreshLayout = standard.RefreshLayout = false;
        game.MainUtility->independent = independent;
        game.Event->Trigger("RefreshLayout");
        return std::pair{fortune.RefreshLayout, standard.RefreshLayout};
    };
    EXPECT_EQ(refresh(false), std::pair(true, true));
    // On an independent stage the records hold cells, and the independent spinner's refresh is the only one; it waits too.
    EXPECT_EQ(refresh(true), std::pair(false, false));
    EXPECT_TRUE(IndependentSpinnerOf(game).RefreshLayout);
}

}  // namespace
}  // namespace rw::test
