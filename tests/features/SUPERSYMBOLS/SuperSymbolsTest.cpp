// The super-symbol pack on the development host, with the configuration that plays it: what the reels land, draw and sound.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/MainUtility/MainPrepStage.h"
#include "devhost/Config.h"
#include "devhost/DevHost.h"
#include "devhost/Run.h"
#include "devhost/Screen.h"
#include "devhost/Session.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "tests/features/TUMBLING/Play.h"

namespace rw::dev {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Indicator values of the configuration: three by three and two by two of M1 (symbol 2).
constexpr int Filler = 11, M1 = 2, Big = 3302;

// A configuration played on the development host, with what it printed, sounded and raised.
struct Played {
    explicit Played(const std::string& id) : Played(LoadConfig(id, DefaultConfigFolder())) {}
    explicit Played(Config given) : config(std::move(given)) {
        session.host.printer = [this](std::string_view line) { printed.emplace_back(line); };
        session.host.recorder.trace = [this](const std::string& line) {
            if (line.find(" sound ") != std::string::npos) sounds.push_back(line);
        };
        session.Boot();
        for (const std::string_view event : {"ReelSpinnerDone", "ReelSpinnerBounceDown", "AnticipationTriggered"})
            game().Event->Register(event, Callback::Capturing([this](Game&, const EventArgs& event) {
                                       events.push_back(Cat(event.name, " ", static_cast<int>(event.p1.Number())));
                                   }));
    }

    Game& game() { return *session.game; }
    StageUtility& main() { return *game().MainUtility; }
    VisibleSymbolGrid& grid() { return main().VisibleSymbols; }
    SuperSymbols& supers() { return Supers(game()); }

    // A spin press, released in the next frame as a player's is, then the frames up to the spin's first.
    void Spin(std::string_view gaffe) {
        for (int frame = 0; frame < 600 && !session.AtRest(); ++frame) session.Step();
        session.host.ArmGaffe(gaffe);
        session.host.PressKey(KeySpace);
        session.Step();
        session.host.ReleaseKey(KeySpace);
        for (int frame = 0; frame < 600 && session.StateName() != "Main:spin"; ++frame) session.Step();
        session.Step();
    }
    void StepUntil(std::string_view state, int frames = 2000) {
        for (int frame = 0; frame < frames && session.StateName() != state; ++frame) session.Step();
        std::string records;
        for (const auto& record : SuperSpinnerOf(game()).SuperState)
            records += Cat(record->state, " ", record->advances, "/", record->Ext<BigReel>().advanceReelStrip.ValueOr(1).size(), " ",
                           record->dontStop, " ", NumberText(record->splineTime), "; ");
        ASSERT_EQ(session.StateName(), state) << records;
    }
    // The win cycle leaves on spin presses (the first ends the roll-up); then the reels rest.
    void EndWinCycle() {
        for (int frame = 0; frame < 2000 && session.StateName() != "Main:idle"; ++frame) {
            if (frame % 30 == 0) session.host.PressKey(KeySpace);
            session.Step();
            session.host.ReleaseKey(KeySpace);
        }
        ASSERT_EQ(session.StateName(), "Main:idle");
        for (int frame = 0; frame < 30; ++frame) session.Step();
        ASSERT_EQ(session.StateName(), "Main:idle");
    }
    const DrawCall* Drawn(std::string_view name, DrawCall::Kind kind = DrawCall::Kind::Movie) const {
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.name == name && draw.kind == kind) return &draw;
        return nullptr;
    }

    const Config config;
    Session session{config, "PROTOTYPE/VRX", 1};
    std::vector<std::string> printed, sounds, events;
};

struct SuperTest : testing::Test, Played {
    SuperTest() : Played("supersymbols") {}
};

// With singles in the win cycle.
struct SinglesTest : testing::Test, Played {
    SinglesTest() : Played("supersymbols-singles") {}
};

// Paid right to left, with a two-by-two in rows 2 and 3 of reels 3 and 4.
struct RightToLeftTest : testing::Test, Played {
    RightToLeftTest() : Played("supersymbols-rtl") {}
};

// One art per symbol from a source of four by four cells with a divider of 8, and the wild drawn from its own art.
struct SourceTest : testing::Test, Played {
    SourceTest() : Played("supersymbols-source") {}
};

TEST_F(SuperTest, IndicatorsDecodeAndCoveredCellsFindThem) {
    const SuperSymbolInfo info = supers().GetSuperSymbolByIndex(325);
    EXPECT_EQ(info.size, (SuperSize{3, 2}));
    EXPECT_EQ(info.symbol, 5);
    EXPECT_EQ(info.name, "M4_3x2");
    supers().UseMultipleMovies = false;
    EXPECT_EQ(supers().GetSuperSymbolByIndex(Big).name, "M1_SS");
    // The art follows a stage that names its symbols itself, though the evaluator's answers stay.
    game().Stage->GetSymbolName.Wrap(
        [](Previous<&GameStage::GetSymbolName> previous, GameStage& self, int symbol) { return Cat("Gold", previous(self, symbol)); });
    EXPECT_EQ(supers().GetSuperSymbolByIndex(Big).name, "GoldM1_SS");

    // Reels 2 to 4 are one big reel; the search moves left only across reels of the same digit.
    Matrix window = {{5, 5, 5}, {Big, Filler, Filler}, {Filler, Filler, Filler}, {Filler, Filler, Filler}, {Filler, 5, 5}};
    const IndicatorCell traced = supers().FindSuperSymbolIndicator(4, 2, window, nullptr);
    EXPECT_EQ(traced.reel, 2);
    EXPECT_EQ(traced.segment, 1);
    EXPECT_FALSE(supers().FindSuperSymbolIndicator(5, 1, window, nullptr).reel);
    EXPECT_FALSE(supers().FindSuperSymbolIndicator(1, 1, window, nullptr).reel);
    // A filler in window row 1 whose indicator is in row 2 of Above comes back as row -2.
    Matrix high = {{5, 5, 5}, {Filler, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
    Matrix above = {{5, 5, 5}, {5, Big, Filler}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5}};
    const IndicatorCell upward = supers().FindSuperSymbolIndicator(2, 1, high, &above);
    EXPECT_EQ(upward.reel, 2);
    EXPECT_EQ(upward.segment, -2);

    // Rows in the window: from the indicator's row, or for one above from row 1; none when it hangs wholly above.
    EXPECT_EQ(supers().CountVisibleSuperSegments(2, 2, {3, 3}).count, 2);
    EXPECT_EQ(supers().CountVisibleSuperSegments(2, -2, {3, 3}).count, 1);
    EXPECT_LE(supers().CountVisibleSuperSegments(2, -1, {3, 3}).count, 0);
}

TEST_F(SuperTest, GroupedReelsSpinAsOneBigReelAndLandTheActsSuperSymbol) {
    Spin("super-win");
    SuperSpinner& spinner = SuperSpinnerOf(game());
    ASSERT_EQ(spinner.SuperState.size(), 3);
    EXPECT_EQ(spinner.start().GetAssociatedReel(3), 5);
    EXPECT_EQ(spinner.start().GetSuperReel(4), 2);
    EXPECT_EQ(&*main().ReelSpinner, &spinner);
    StepUntil("Main:animate");

    // The big reel lands the indicator the act names over three reels, with the filler beneath and beside it.
    EXPECT_EQ(grid()[2][1], Big);
    EXPECT_THAT(grid()[3], ElementsAre(Filler, Filler, Filler));
    EXPECT_THAT(grid()[4], ElementsAre(Filler, Filler, Filler));
    // Its events carry the big reel's number, and the stop sounds are one a big reel.
    // The block is as tall as the window, so its landing slows the last big reel for anticipation.
    EXPECT_THAT(events, ElementsAre("ReelSpinnerBounceDown 1", "ReelSpinnerBounceDown 2", "AnticipationTriggered 2", "ReelSpinnerDone 1",
                                    "ReelSpinnerDone 2", "ReelSpinnerBounceDown 3", "ReelSpinnerDone 3"));
    EXPECT_TRUE(SuperSpinnerOf(game()).SuperState[3]->anticipating);
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("PlaySound \"SSAnticipation\"")));
    int stops = 0;
    for (const std::string& sound : sounds) stops += sound.find("PlaySound \"ReelStop") != std::string::npos;
    EXPECT_EQ(stops, 3);

    // The line pays four of M1: three of them on the super symbol.
    const Act& act = game().CurrentAct();
    ASSERT_FALSE(act.awards.empty());
    EXPECT_EQ(act.awards[1].type, M1);

    // One movie over the whole block, then the win cycle's own, then the art at rest, as large as the block.
    session.Step();
    const DrawCall* movie = Drawn("M1_3x3");
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->kind, DrawCall::Kind::Movie);
    EXPECT_DOUBLE_EQ(movie->place.x, 384);
    EXPECT_DOUBLE_EQ(movie->place.y, 85);
    EXPECT_DOUBLE_EQ(movie->place.scaleX, 224.0 / 256);
    StepUntil("Main:winCycle");
    session.Step();
    EXPECT_TRUE(Drawn("M1_3x3WinCycle"));
    const DrawCall* art = Drawn("M1_3x3", DrawCall::Kind::Sprite);
    ASSERT_TRUE(art);
    EXPECT_FALSE(art->source);
}

TEST_F(SuperTest, APartlyVisibleSuperSymbolIsCroppedAtTheWindowsEdge) {
    Spin("super-above");
    StepUntil("Main:winCycle");
    session.Step();
    // Its indicator is in row 3 of Above: the lower two thirds of the art show, from the window's top.
    EXPECT_EQ(grid().Above[2][3], Big);
    const DrawCall* art = Drawn("M1_3x3", DrawCall::Kind::Sprite);
    ASSERT_TRUE(art);
    ASSERT_TRUE(art->source);
    EXPECT_DOUBLE_EQ(art->place.y, 85);
    EXPECT_DOUBLE_EQ(art->source->top, 256);
    EXPECT_DOUBLE_EQ(art->source->bottom, 768);
}

// The pack's cut at the window takes the shown fraction of the cell first at the top edge (100 - 0.56 x 100, a pixel short
// of the pixels first) and the pixels first at the bottom (50 x 230 / 100), in the settings' own pixels whatever the build's
// scale; an oversized image across the top is cut down to the plain source height, not the cell symbol's own.
TEST_F(SuperTest, TheCutAtTheWindowIsTakenInThePacksOrderAndPixels) {
    Settings& settings = *game().Settings2;
    settings.symbolHeight = settings.symbolImageHeight = settings.symbolImageWidth = 100;
    grid()[1] = {M1, M1, M1};
    settings.Keys.Set("M1ImageHeight", 230);
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    game().host.xBridge = &bridge;
    Reel& reel = *game().Reel;
    const double top = settings.Cell(1, 1).y, last = settings.Cell(1, 3).y;
    const SourceCut above = reel.GetSourceRect(0, top - 44, 1, 1, false, {}, 1, 0);
    const SourceCut below = reel.GetSourceRect(0, last + 50, 1, 3, false, {}, 1, 0);
    const SourceCut oversized = reel.GetSourceRect(0, top - 44, 1, 1, true, {5, 10}, 1, 0);
    game().host.xBridge = nullptr;
    ASSERT_TRUE(above.source && below.source && oversized.source);
    EXPECT_EQ(*above.source, (Rect{0, 43, 100, 230}));
    EXPECT_EQ(above.position.y, top);
    EXPECT_EQ(*below.source, (Rect{0, 0, 100, 115}));
    EXPECT_EQ(*oversized.source, (Rect{0, 33, 90, 80}));
    EXPECT_FALSE(oversized.offsetTop);
}

// The older drawer places a sprite by its layout sprite properties, which make it an oversized cut, at the plain scales.
TEST_F(SuperTest, TheOlderDrawerPlacesASpriteByItsLayoutPropertiesAsAnOversizedCut) {
    game().LYT.Set("SPRITE_PROPERTIES.M2.All.xOffset", 10);
    game().LYT.Set("SPRITE_PROPERTIES.M2.All.yOffset", 5);
    const OldSymbolPlacement placement = game().Reel->GetOldSymbolPlacement("M2");
    EXPECT_TRUE(placement.oversized);
    EXPECT_EQ(std::pair(placement.offset.x, placement.offset.y), std::pair(10.0, 5.0));
    EXPECT_EQ(placement.scaleX, game().Settings2->horizontalSymbolScale);
}

// An oversized symbol is whole on its own layer while its big reel bucks or stands and once it has landed it at the bottom;
// cut, it stays on the static layer. The standard reels' switches for oversized symbols are not read.
TEST_F(SuperTest, AnOversizedSymbolIsWholeOnItsLayerOrCutAmongTheOthers) {
    game().LYT.Set("SPINNER.OVERSIZED_SRC_RECT_ON_SPIN_START", true);
    game().LYT.Set("SPINNER.REVERT_OVERSIZED_LAYER_TO_STATIC", false);
    const int statics = game().Layer("SymbolStatic"), own = game().Layer("OversizedStatic");
    const struct {
        const char* state;
        int advances, segment;
        double symbolOffset;
        bool whole;
    } cases[] = {
        {"BuckUp", 1, 1, 0, true},   {"Done", 30, 2, 0, true},      {"BounceUp", 30, 3, 0, true},
        {"Advance", 5, 3, 0, false}, {"BounceUp", 30, 2, 0, false}, {"Done", 30, 1, -1, false},
    };
    const Ref<rw::SpinRecord> made = game().Make<rw::SpinRecord>();
    rw::SpinRecord& record = *made;
    record.currentAdvanceCount = 30;
    for (const auto& each : cases) {
        record.state = each.state, record.advances = each.advances;
        const OversizedPlacement placement = game().Reel->PlaceOversized(record, 1, each.segment, each.symbolOffset);
        EXPECT_EQ(placement.whole, each.whole) << each.state << " " << each.segment;
        EXPECT_EQ(placement.layer, each.whole ? own : statics) << each.state << " " << each.segment;
    }
}

bool NoSuperSymbols(Game&, int, int) {
    return false;
}

int RaisedStatics(Reel& self, int) {
    return self.game.Layer("SymbolStatic") + 5;
}

// A layer's own super-symbol test and static layer decide the drawing, though the library's are read in place.
TEST_F(SuperTest, ALayersOwnSuperSymbolTestAndStaticLayerDecideTheDrawing) {
    supers().IsSuperSymbol = NoSuperSymbols;
    game().Reel->StaticSymbolLayer = RaisedStatics;
    Spin("super-win");
    session.Step();
    const int raised = game().Layer("SymbolStatic") + 5;
    EXPECT_TRUE(std::ranges::any_of(session.host.recorder.draws, [&](const DrawCall& draw) { return draw.place.layer == raised; }));
    StepUntil("Main:winCycle");
    session.Step();
    EXPECT_FALSE(Drawn("M1_3x3", DrawCall::Kind::Sprite));
}

// A slam waits while a spinning big reel's newest row is a super symbol's body, then lands every reel on the act's picture,
// also one that an anticipation had kept spinning past its count.
TEST_F(SuperTest, ABigSlamLandsTheActsPictureAlsoForAReelHeldPastItsCount) {
    Spin("super-win");
    for (int frame = 0; frame < 12; ++frame) session.Step();
    rw::SpinRecord& last = *SuperSpinnerOf(game()).SuperState[3];
    BigReel& big = last.Ext<BigReel>();
    last.advances = big.advanceReelStrip[1].size() + 3;
    last.dontStop = true;
    game().Reel->Ext<BigReels>().SetFinalAdvance(last, 0);
    EXPECT_EQ(last.advances, big.advanceReelStrip[1].size() - 2 * last.segCount);
    EXPECT_FALSE(last.dontStop);
    EXPECT_TRUE(last.slammed);

    // Above row 1 holding a filler postpones the slam.
    grid().Above[3][1] = Filler;
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    EXPECT_TRUE(game().Reel->Ext<BigReels>().WillCutoff(records));
    main().ReelSpinner->Slam();
    EXPECT_TRUE(game().Reel->ShouldBigSlam);
    StepUntil("Main:animate");
    EXPECT_TRUE(game().Reel->DidBigSlam);
    EXPECT_EQ(grid()[2][1], Big);
    EXPECT_THAT(grid()[5], ElementsAre(8, 3, 3));
}

// An anticipation on the big reel slows the last one, which still lands at the end of its pull list; a slam then counts its
// rows back from there, not from its advance count, and lands it on the act's picture.
TEST_F(SuperTest, ASlamDuringAnAnticipationLandsTheSlowedReelOnTheActsPicture) {
    Spin("anticipation");
    for (int frame = 0; frame < 2000 && std::ranges::find(events, "AnticipationTriggered 2") == events.end(); ++frame) session.Step();
    rw::SpinRecord& last = *SuperSpinnerOf(game()).SuperState[3];
    ASSERT_TRUE(last.anticipating);
    ASSERT_FALSE(last.Ext<BigReel>().useCurrAdvCount);
    main().ReelSpinner->Slam();
    for (int frame = 0; frame < 2000 && session.StateName() == "Main:spin"; ++frame) session.Step();
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(grid()[5][row], session.host.GetReelPicture("Main", 1, 1, 5, row)) << row;
}

// An anticipation passed to a big reel planned to land within the anticipation's advances lengthens its run by whole pull
// lists, counted from one past them, and holds the big reels after it; they all still land on the act's picture.
TEST_F(SuperTest, AnAnticipationLengthensTheRunOfABigReelDueToLandWithinIt) {
    Spin("anticipation");
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    AnticipationHandler& anticipation = *game().AnticipationHandler;
    anticipation.advance = records[2]->currentAdvanceCount + 4;
    anticipation.antiTrigger = {true, false, false};
    records[1]->OnSpinDone();
    rw::SpinRecord& next = *records[2];
    const int totalStops = next.Ext<BigReel>().totalStops, extra = totalStops - anticipation.advance % totalStops;
    EXPECT_TRUE(next.anticipating);
    EXPECT_TRUE(next.Ext<BigReel>().useCurrAdvCount);
    EXPECT_EQ(next.currentAdvanceCount, anticipation.advance + extra);
    EXPECT_EQ(next.advances, 1 + extra);
    EXPECT_EQ(next.speed, anticipation.speed);
    EXPECT_TRUE(records[3]->dontStop);
    for (int frame = 0; frame < 4000 && session.StateName() == "Main:spin"; ++frame) session.Step();
    for (int reel = 2; reel <= 5; ++reel)
        for (int row = 1; row <= 3; ++row)
            EXPECT_EQ(grid()[reel][row], session.host.GetReelPicture("Main", 1, 1, reel, row)) << reel << row;
}

// A big reel that lands from an anticipation that it does not pass on lets the held one after it go by the start delays;
// one let go with fewer advances to come than its window and the rows above it still lands on the act's picture.
TEST_F(SuperTest, AReelLetGoByACancelledAnticipationLandsOnTheActsPicture) {
    Spin("anticipation");
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    rw::SpinRecord &middle = *records[2], &last = *records[3];
    for (int frame = 0; frame < 600 && last.state != "Advance"; ++frame) session.Step();
    ASSERT_EQ(last.state, "Advance");
    AnticipationHandler& anticipation = *game().AnticipationHandler;
    anticipation.antiTrigger = {false, false, false};
    anticipation.Ext<SuperAnticipation>().SuperSymbolAnti = {false, false, false};
    middle.anticipating = true;
    middle.speed = anticipation.speed;
    last.dontStop = true;
    // Started together with the reel before it, the held one is let go with fewer advances to come than its rows.
    game().LYT.Set("SPINNER.START_DELAY.REEL3", game().LYT.Number("SPINNER.START_DELAY.REEL2"));
    middle.OnSpinDone();
    EXPECT_FALSE(last.dontStop);
    const int landing = last.Ext<BigReel>().advanceReelStrip[1].size();
    const int rowsToCome = last.segCount + grid().Above[5].size() + grid().Below[5].size();
    EXPECT_LE(last.advances, landing - rowsToCome);
    for (int frame = 0; frame < 2000 && session.StateName() == "Main:spin"; ++frame) session.Step();
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(grid()[5][row], session.host.GetReelPicture("Main", 1, 1, 5, row)) << row;
}

// A super symbol whose body stood in the top row above the window comes back whole: its indicator is pulled first.
TEST_F(SuperTest, TheNextSpinPullsTheIndicatorOfABodyLeftInTheTopRowAbove) {
    Spin("super-win");
    StepUntil("Main:animate");
    // At stop 29 reel 2's top row above the window is the two-by-two's lower cell (position 27), its indicator at 26.
    BigReel& big = SuperSpinnerOf(game()).SuperState[2]->Ext<BigReel>();
    big.lastTargetStop = 29;
    grid().Above[2][1] = Filler;
    EXPECT_EQ(SuperSpinnerOf(game()).start().ExtraAdvances().first[2], 1);
}

// The last big reel has no next one to slow: its anticipation plays and raises, and leaves the records alone.
TEST_F(SuperTest, AnAnticipationOnTheLastBigReelOnlySoundsAndRaises) {
    Spin("no-win");
    session.Step();
    AnticipationHandler& anticipation = *game().AnticipationHandler;
    anticipation.Ext<SuperAnticipation>().SuperSymbolAnti = List<bool>::Filled(3, false);
    anticipation.Ext<SuperAnticipation>().SuperSymbolAnti[3] = true;
    rw::SpinRecord& last = *SuperSpinnerOf(game()).SuperState[3];
    last.OnSpinDone();
    EXPECT_THAT(printed, testing::Contains("*****Aniticipation triggered on reel 3"));
    EXPECT_THAT(events, testing::Contains("AnticipationTriggered 3"));
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("PlaySound \"SSAnticipation\"")));
    StepUntil("Main:idle");
}

TEST_F(SuperTest, AnActWithoutBigReelReplacementIsAnErrorThatNamesTheField) {
    Spin("no-win");
    Act& act = game().CurrentAct();
    act.EraseExt<SuperSymbolAct>();
    try {
        main().ReelSpinner->Start();
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_THAT(error.what(), HasSubstr("BigReelReplacement"));
    }
}

// A winning super symbol partly outside the window is broken up into its own symbol; one in no award never is.
TEST_F(SuperTest, BreakUpTakesWinningSuperSymbolsApartAndRevertPutsThemBack) {
    Spin("super-partial");
    StepUntil("Main:winCycle");
    EXPECT_EQ(grid()[2][2], Big);
    const BrokenSuperSymbols broken = supers().ReplaceSuperSymbols(false);
    EXPECT_THAT(broken.locations, ElementsAre(ReplacedLocation{2, 2, {3, 2}}));
    EXPECT_THAT(broken.cells,
                ElementsAre(BrokenCell{2, 2}, BrokenCell{2, 3}, BrokenCell{3, 2}, BrokenCell{3, 3}, BrokenCell{4, 2}, BrokenCell{4, 3}));
    EXPECT_EQ(grid()[2][2], M1);
    EXPECT_EQ(main().SymbolAttr()[3][3].name, "M1");
    // It still decodes at its former indicator.
    EXPECT_EQ(supers().GetSuperSymbol(2, 2).size, (SuperSize{3, 3}));
    supers().RevertSuperSymbols();
    EXPECT_EQ(grid()[2][2], Big);
    EXPECT_EQ(grid()[3][3], Filler);

    // With nothing to break up, nothing stays saved.
    EndWinCycle();
    Spin("no-win");
    StepUntil("Main:idle");
    EXPECT_TRUE(supers().ReplaceSuperSymbols(true).empty());
    const auto* stacks = game().VisibleSymbolAttr->StacksOfStage();
    ASSERT_TRUE(stacks);
    const auto saved = stacks->find(&CellFieldOf<&SymbolCell::index>());
    EXPECT_TRUE(saved == stacks->end() || saved->second.empty());
}

TEST_F(SuperTest, EnteringTheBonusDropsTheNewestSavedSymbolsAndARetriggerKeepsThem) {
    VisibleSymbolAttr& attributes = *game().VisibleSymbolAttr;
    game().Stage = game().BonusStage;
    game().BonusUtility->VisibleSymbols = main().VisibleSymbols;
    const auto count = [&](const CellField& field) {
        const auto* stacks = attributes.StacksOfStage();
        const auto found = stacks->find(&field);
        return found == stacks->end() ? 0 : found->second.size();
    };
    attributes.PushAttribState(CellFieldOf<&SymbolCell::index>(), std::any(0));
    attributes.PushAttribState(CellFieldOf<&SymbolCell::name>(), std::any(std::string()));
    attributes.PushAttribState(CellFieldOf<&SymbolCell::name>(), std::any(std::string()));
    StageUtility& bonus = *game().BonusUtility;
    (*bonus.PrepStage)(bonus, *game().BonusStage);
    EXPECT_EQ(count(CellFieldOf<&SymbolCell::index>()), 1);
    (*bonus.PrepStage)(bonus, *game().MainStage);
    EXPECT_EQ(count(CellFieldOf<&SymbolCell::index>()), 0);
    EXPECT_EQ(count(CellFieldOf<&SymbolCell::name>()), 1);
    EXPECT_EQ(&*bonus.ReelSpinner, &SuperSpinnerOf(game()));
}

// A layout that groups the reels other than the strips lay out their super symbols, here each reel on its own, makes sizes
// that the stage has no art for: such a super symbol shows its own symbol in the cells of the window that it covers, hanging
// from above the window or standing in it, and a filler that no super symbol covers shows its blank art.
TEST(SuperGroups, ASuperSymbolOfASizeWithoutArtShowsItsOwnSymbol) {
    const Config config = test::PackConfig("supersymbols-singles", R"(
[layout.SUPERSYMBOLS]
SUPERSYMBOLREEL = "abc"
[gaffes.hanging]
stops = [9, 26, 30, 14, 14]
[gaffes.standing]
stops = [9, 20, 30, 14, 14]
[gaffes.uncovered]
stops = [27, 21, 21, 21, 27]
)");
    for (const std::string gaffe : {"hanging", "standing", "uncovered"}) {
        const RunOutcome outcome = dev::Run(config, {.platform = "TABLET/VRX", .spins = 1, .gaffe = gaffe});
        EXPECT_EQ(outcome.exitCode, 0) << gaffe << ": " << outcome.failure;
    }
}

TEST_F(SuperTest, EveryGaffePlays) {
    for (const std::string gaffe : {"super-win", "super-partial", "super-above", "super-small", "bonus"}) {
        RunOptions options;
        options.spins = 2;
        options.gaffe = gaffe;
        const RunOutcome outcome = dev::Run(config, options);
        EXPECT_EQ(outcome.exitCode, 0) << gaffe << ": " << outcome.failure;
    }
}

}  // namespace
}  // namespace rw::dev

namespace rw::dev {
namespace {

// Bonus symbol B1 (1) as a three-by-three super symbol.
constexpr int BigBonus = 3301;

TEST_F(SuperTest, ABonusSuperSymbolCountsItsCellsWhenItFitsTheColumn) {
    SuperIntelliSymbols& checks = game().IntelliSymbols->Ext<SuperIntelliSymbols>();
    EXPECT_EQ(checks.NumOfSuperSymOnReel(List<int>{BigBonus, Filler, Filler}, 1), 9);
    EXPECT_EQ(checks.NumOfSuperSymOnReel(List<int>{5, BigBonus, Filler}, 1), 0);
    EXPECT_EQ(checks.SuperSymbolOnReel(List<int>{BigBonus, Filler, Filler}).first, 1);
    EXPECT_FALSE(checks.SuperSymbolOnReel(List<int>{5, 5, Big}).first);

    // With one bonus cell on reel 1 and the big reel's bonus block, nine more count, so the last big reel anticipates.
    AnticipationHandler record(game());
    record.threshold = 3;
    record.symbol = 1;
    record.symbolByReel = {"1", "1", "1"};
    SuperAnticipation& pictures = record.Ext<SuperAnticipation>();
    pictures.ReelPicture = {Grid<int>{{1, 5, 5}}, Grid<int>{{BigBonus, Filler, Filler}, {Filler, Filler, Filler}, {Filler, Filler, Filler}},
                            Grid<int>{{5, 5, 5}}};
    game().IntelliSymbols->ProcessBySymbol(record);
    EXPECT_TRUE(record.antiTrigger.ValueOr(2));
    EXPECT_TRUE(record.smartSound.ValueOr(1) && record.smartSound.ValueOr(2));
    EXPECT_FALSE(record.smartSound.ValueOr(3));

    // Once a column of the big reel has counted an ordinary bonus cell, a bonus block in a later column adds nothing: two
    // bonus symbols in all fall short of three.
    AnticipationHandler later(game());
    later.threshold = 3;
    later.symbol = 1;
    later.symbolByReel = {"1", "3", "1"};
    later.Ext<SuperAnticipation>().ReelPicture = {Grid<int>{{1, 5, 5}}, Grid<int>{{1, 5, 5}, {BigBonus, Filler, Filler}, {5, 5, 5}},
                                                  Grid<int>{{5, 5, 5}}};
    game().IntelliSymbols->ProcessBySymbol(later);
    EXPECT_FALSE(later.antiTrigger.ValueOr(2));
}

// The common code would reduce the presentation of a game without win movies; a super-symbol game keeps its own.
TEST_F(SuperTest, ASuperSymbolGameKeepsItsWinPresentationWithoutWinMovies) {
    game().winAnimationExists = [](Game&) { return false; };
    game().LYT.Set("PRESENTATION.ANIMATE.ZOOM.ZOOM", true);
    main().LYTOverride();
    EXPECT_FALSE(game().LITE);
    EXPECT_FALSE(game().LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM"));
    EXPECT_FALSE(game().LYT.IsSet("WINCYCLE.ZOOM.ZOOM"));
    // Without super symbols it is the reduced one.
    game().LYT.Set("SUPERSYMBOLS.INDICATOR_INDEX", 10000);
    main().LYTOverride();
    EXPECT_TRUE(game().LITE);
    EXPECT_EQ(game().MainStates.winCycle->CycleLength, 2);
}

// A partly visible winning super symbol slides by the pan's share of its hidden rows, plus the layout's nudge.
TEST_F(SuperTest, APanSlidesTheArtOfAWinningSuperSymbolOverThePansTime) {
    Spin("super-partial");
    StepUntil("Main:winCycle");
    Tree offsets = Tree::Table("PAN_OFFSETS");
    offsets.Set("ENABLED", "TRUE");
    offsets.Set("BOTTOM.3X3.PAN_1.M1", 12);
    game().LYT.Set("PAN_OFFSETS", offsets);
    EXPECT_EQ(supers().PanSuperSymbols(2, 2), 0);
    const Ref<State> pan = game().Make<State>("pan");
    game().MainStates.Add(pan);
    PanClock& clock = pan->Ext<PanClock>();
    clock.panDelta = 0;
    EXPECT_EQ(supers().PanSuperSymbols(2, 2), 0);
    clock.panDelta = clock.PanDuration;
    EXPECT_DOUBLE_EQ(supers().PanSuperSymbols(2, 2), 256 + 12);
    EXPECT_TRUE(supers().AreAnySymbolsPanning());
    // The art's source moves by it, and a mask is drawn over it.
    EXPECT_DOUBLE_EQ(supers().GetSuperSymbolSourceRect(2, 2, {3, 3}).source->top, 268);
    offsets.Set("BOTTOM.USE_DEFAULT", "FALSE");
    game().LYT.Set("PAN_OFFSETS", offsets);
    EXPECT_DOUBLE_EQ(supers().PanSuperSymbols(2, 2), 12);
    // Switched off between two asks, nothing pans.
    offsets.Set("ENABLED", "FALSE");
    game().LYT.Set("PAN_OFFSETS", offsets);
    EXPECT_EQ(supers().PanSuperSymbols(2, 2), 0);
}

// Only a pan offset reads the layout's pan offsets: until one has, no super symbol counts as panning.
TEST(SuperPan, NothingPansBeforeAPanOffsetHasReadTheOffsets) {
    Played played(test::PackConfig("supersymbols", R"(
[layout.PAN_OFFSETS]
ENABLED = "TRUE"
)"));
    played.Spin("super-partial");
    played.StepUntil("Main:winCycle");
    Game& game = played.game();
    SuperSymbols& supers = played.supers();
    supers.CheckAnimateMatrix = [](Game&, int, int, SuperSize) { return true; };
    game.LYT.Erase("PAN_OFFSETS");
    EXPECT_EQ(supers.CheckSymbolPan(2, 2).distance, 0);
    EXPECT_FALSE(supers.AreAnySymbolsPanning());
    EXPECT_FALSE(game.LYT.Has("PAN_OFFSETS")) << "the check reads nothing";
    EXPECT_EQ(supers.PanSuperSymbols(2, 2), 0);
    EXPECT_GT(supers.CheckSymbolPan(2, 2).distance, 0);
    EXPECT_TRUE(supers.AreAnySymbolsPanning());
}

// A super symbol as tall as the window anticipates once half its rows, rounded up, are in the window: here two of three, from
// the last row above the window; from the row before it, one is not enough.
TEST_F(SuperTest, ATallSuperSymbolAnticipatesWithHalfItsRowsInTheWindow) {
    SuperSpinnerOf(game()).start().PrepSuperState();
    SuperIntelliSymbols& checks = game().IntelliSymbols->Ext<SuperIntelliSymbols>();
    constexpr int F5 = 6;
    const struct {
        int aboveRow;
        bool triggers;
    } cases[] = {{3, true}, {2, false}};
    for (const auto& [aboveRow, triggers] : cases) {
        AnticipationHandler record(game());
        SuperAnticipation& pictures = record.Ext<SuperAnticipation>();
        const List<int> window = aboveRow == 3 ? List<int>{Filler, Filler, F5} : List<int>{Filler, F5, F5};
        List<int> above = aboveRow == 3 ? List<int>{F5, F5, Big} : List<int>{F5, Big, Filler};
        List<int> aboveRest = aboveRow == 3 ? List<int>{F5, F5, Filler} : List<int>{F5, Filler, Filler};
        pictures.ReelPicture = {Grid<int>{{F5, F5, F5}}, Grid<int>{window, window, window}, Grid<int>{{F5, F5, F5}}};
        pictures.Above = {Grid<int>{{F5, F5, F5}}, Grid<int>{above, aboveRest, aboveRest}, Grid<int>{{F5, F5, F5}}};
        checks.ProcessBySuperSymbol(record);
        EXPECT_EQ(pictures.SuperSymbolAnti.ValueOr(2), triggers) << aboveRow;
        EXPECT_FALSE(pictures.SuperSymbolAnti.ValueOr(1) || pictures.SuperSymbolAnti.ValueOr(3)) << aboveRow;
    }
}

// The spinner groups its big reels by the layout as it stands; the library keeps the grouping that it read at load.
TEST_F(SuperTest, TheSpinnerReadsTheGroupingAfreshWhileTheLibraryKeepsItsOwn) {
    supers().SuperSymbolReel = "00000";
    SuperSpinnerOf(game()).start().PrepSuperState();
    const List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    ASSERT_EQ(records.size(), 3);
    EXPECT_THAT(records[2]->Ext<BigReel>().reels, ElementsAre(2, 3, 4));
    EXPECT_EQ(supers().SuperSymbolReel, "00000");
    EXPECT_EQ(supers().ReelDigit(3), '0');
}

// Each bonus symbol in the act's picture rewinds its intro and its loop, the loop named without a layout's LOOP as the bare
// symbol; the rewinds of the bonus symbol for every big reel take the loop only where the layout names one.
TEST_F(SuperTest, TheActsBonusSymbolsRewindTheirSmartMoviesAtTheSpinsStart) {
    game().Stage->RewindMovie.Wrap([](Previous<&GameStage::RewindMovie> previous, GameStage& self, std::string_view name) {
        self.game.Print("rewinds {}", name);
        previous(self, name);
    });
    const auto count = [this](std::string_view name) { return std::ranges::count(printed, Cat("rewinds ", name)); };
    game().LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    game().LYT.Erase("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP");
    // Reels 1 and 2 land one B1 each.
    Spin("anticipation");
    EXPECT_EQ(count("B1Intro1"), 2);
    EXPECT_EQ(count("B1Intro2"), 2);
    EXPECT_EQ(count("B1Intro3"), 1);
    EXPECT_EQ(count("B1"), 2);
    StepUntil("Main:idle");
    printed.clear();
    game().LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "Loop");
    Spin("anticipation");
    EXPECT_EQ(count("B1Loop"), 5);
    EXPECT_EQ(count("B1"), 0);
}

// The zoom's start is kept per big reel: one entry for the three reels of big reel 2, and big reel 3's under its own number,
// which its cancelled anticipation takes back.
TEST_F(SuperTest, TheAnticipationZoomStartsOncePerBigReel) {
    Spin("no-win");
    Tree zoom = Tree::Table();
    zoom.Set("ZOOM", true);
    zoom.Set("DURATION", 1.0);
    zoom.Set("SCALE_UP_TIMER", 0.5);
    zoom.Set("SCALE_DOWN_TIMER", 0.25);
    zoom.Set("SCALE", 1);
    zoom.Set("EASING_FUNCTION", "linear");
    game().LYT.Set("SPINNER.ANTICIPATION.ZOOM", zoom);
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    AnticipationHandler& anticipation = *game().AnticipationHandler;
    records[1]->state = records[2]->state = "Done";
    records[3]->state = "Advance";
    anticipation.antiTrigger = {true, true, false};
    game().Reel->AnimateStartTimer.clear();
    game().Reel->Ext<BigReels>().Draw(*records[2]);
    game().Reel->Ext<BigReels>().Draw(*records[3]);
    std::vector<int> started;
    for (const auto& [bigReel, start] : game().Reel->AnimateStartTimer) started.push_back(bigReel);
    EXPECT_THAT(started, ElementsAre(2, 3));
    anticipation.antiTrigger = {true, false, false};
    anticipation.Ext<SuperAnticipation>().SuperSymbolAnti = {false, false, false};
    records[3]->anticipating = true;
    records[3]->speed = anticipation.speed;
    records[3]->OnSpinDone();
    ASSERT_THAT(printed, testing::Contains("*****Aniticipation Cancelled ******* "));
    EXPECT_FALSE(game().Reel->AnimateStartTimer.contains(3));
    EXPECT_TRUE(game().Reel->AnimateStartTimer.contains(2));
}

// A super symbol a row shorter than the window in the second reel of the big reel sets off the next big reel's anticipation
// where the game pays right to left, and only there.
TEST_F(RightToLeftTest, ASuperSymbolARowShortInTheBigReelsSecondReelAnticipates) {
    EXPECT_TRUE(game().LYT.IsSet("SUPERSYMBOLS.PAYS_RTL")) << "as the configuration's layout says";
    for (const bool rightToLeft : {true, false}) {
        game().LYT.Set("SUPERSYMBOLS.PAYS_RTL", rightToLeft);
        events.clear(), sounds.clear();
        Spin("super-rtl");
        EXPECT_EQ(game().AnticipationHandler->Ext<SuperAnticipation>().SuperSymbolAnti.ValueOr(2, false), rightToLeft);
        StepUntil("Main:idle", 4000);
        EXPECT_EQ(grid()[3][2], 2203) << "the two-by-two of M2 in reel 3's second row";
        EXPECT_EQ(std::ranges::count(events, "AnticipationTriggered 2"), rightToLeft ? 1 : 0);
        EXPECT_EQ(
            std::ranges::count_if(sounds, [](const std::string& line) { return line.find("SSAnticipation") != std::string::npos; }) > 0,
            rightToLeft);
    }
}

// The layout's source size and divider size the art at rest and on the spinning reels alike; the wild keeps its own art.
TEST_F(SourceTest, TheLayoutsSourceSizeAndDividerSizeTheArt) {
    constexpr int Wild = 0, Art = 4 * 256 + 3 * 8;
    Reel& reel = *game().Reel;
    EXPECT_DOUBLE_EQ(reel.GetImageWidth(Big, "M1_SS"), Art);
    EXPECT_DOUBLE_EQ(reel.GetSymbolScale(Big).y, 3 * 224.0 / Art);
    EXPECT_EQ(reel.GetSymbolName(Wild), "WW");
    EXPECT_DOUBLE_EQ(reel.GetImageWidth(Wild, "WW"), 256);
    Spin("super-win");
    StepUntil("Main:winCycle");
    session.Step();
    const DrawCall* art = Drawn("M1_SS", DrawCall::Kind::Sprite);
    ASSERT_TRUE(art);
    EXPECT_DOUBLE_EQ(art->place.scaleX, 3 * 224.0 / Art);
    supers().UseRegularSymbolStatics = false;
    EXPECT_EQ(reel.GetSymbolName(Wild), "WW_SS");
}

// Each big reel's stop sound is panned by its number over the real reels, so the last of three is not fully right; a landed
// bonus symbol counts its big reel smart before naming the smart sound; a slam stops both anticipation sounds.
TEST_F(SuperTest, TheBigReelsSoundTheirLandingsAndASlamStopsBothAnticipations) {
    game().LYT.Set("SOUND.PAN_REEL_STOP", true);
    Spin("anticipation");
    StepUntil("Main:idle", 4000);
    std::string heard;
    for (const std::string& sound : sounds)
        if (sound.find("ReelStop") != std::string::npos || sound.find("BonusStop") != std::string::npos)
            heard += sound.substr(sound.find("PlaySound")) + "; ";
    EXPECT_EQ(heard,
              "PlaySound \"ReelStop1\" pan=-1; PlaySound \"BonusStop1\" ; PlaySound \"ReelStop2\" pan=-0.5; PlaySound \"BonusStop2\" ; "
              "PlaySound \"ReelStop3\" pan=0; ");
    sounds.clear();
    Spin("no-win");
    main().ReelSpinner->Slam();
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("StopSound \"Anticipation")));
    EXPECT_THAT(sounds, testing::Contains(HasSubstr("StopSound \"SSAnticipation")));
}

// The anticipation picture shows the act's value at a position wherever the act gives one, an ordinary cell's too.
TEST_F(SuperTest, TheAnticipationPictureTakesTheActsValueWhereverItGivesOne) {
    Spin("no-win");
    SuperSpinner& spinner = SuperSpinnerOf(game());
    const auto picture = [this] { return game().AnticipationHandler->Ext<SuperAnticipation>().ReelPicture[1][1][2]; };
    const int given = picture() == M1 ? M1 + 1 : M1;
    const int position = Modulo(spinner.targetStops[1] + 1, game().Stage->GetStopCount(1)) + 1;
    (*game().CurrentAct().Ext<SuperSymbolAct>().BigReelReplacement)[1][position] = given;
    spinner.start().AnticipationHandlerStart();
    EXPECT_EQ(picture(), given);
}

// A layer before the pack that keeps the layout as it is after every load.
void KeepsTheLayout(StageUtility&) {}

void KeepTheLayout(Game& game) {
    game.MainUtility->LYTOverride = KeepsTheLayout;
}

const Module keepsTheLayout{"features/KEEPSLAYOUT", "Root", KeepTheLayout};

// The pack's layout override is its own, whatever a layer before it set: a layout load gives the win cycle its zoom from
// the singles switch.
TEST(SuperOverride, ThePacksLayoutOverrideReplacesAnEarlierLayers) {
    Config config = LoadConfig("supersymbols-singles", DefaultConfigFolder());
    const auto pack = std::ranges::find(config.layers, "features/SUPERSYMBOLS", &Layer::name);
    ASSERT_NE(pack, config.layers.end());
    config.layers.insert(pack, Layer{"features/KEEPSLAYOUT"});
    Played played(std::move(config));
    Game& game = played.game();
    game.LYT.Set("WINCYCLE.ZOOM.ZOOM", false);
    game.MainUtility->LYTOverride();
    EXPECT_TRUE(game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM"));
}

// A later revert must not bring back an earlier spin's symbols, nor its marks hide the super symbols that land now.
TEST_F(SuperTest, ASpinForgetsWhatEarlierBreakUpsSavedAndHid) {
    Spin("super-partial");
    StepUntil("Main:winCycle");
    ASSERT_FALSE(supers().ReplaceSuperSymbols(false).empty());
    game().HiddenSSTable[2][-3] = true;
    EndWinCycle();
    Spin("super-above");
    StepUntil("Main:animate");
    EXPECT_TRUE(game().HiddenSSTable[2].empty());
    supers().RevertSuperSymbols();
    EXPECT_EQ(grid().Above[2][3], Big);
    EXPECT_EQ(grid()[2][1], Filler);
}

}  // namespace
}  // namespace rw::dev

namespace rw::dev {
namespace {

// Every column of an anticipating big reel gets the texture; an anticipation raised by a large super symbol gets none.
TEST_F(SuperTest, AnAnticipatingBigReelFadesInItsTextureOverAllItsColumns) {
    Spin("no-win");
    game().LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE", true);
    game().LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADING_FUNCTION", "crossfade");
    game().LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.DURATION", 1);
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    records[1]->state = "Done";
    records[2]->state = "Advance";
    AnticipationHandler& anticipation = *game().AnticipationHandler;
    anticipation.antiTrigger = {true, false, false};
    const auto textures = [&] {
        std::vector<double> columns;
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.name == "AnticipationTexture") columns.push_back(draw.place.x);
        return columns;
    };
    session.host.recorder.draws.clear();
    game().Reel->Ext<BigReels>().Draw(*records[2]);
    EXPECT_THAT(textures(), ElementsAre(384, 608, 832));
    anticipation.antiTrigger = {false, false, false};
    anticipation.Ext<SuperAnticipation>().SuperSymbolAnti = {true, false, false};
    session.host.recorder.draws.clear();
    game().Reel->Ext<BigReels>().Draw(*records[2]);
    EXPECT_TRUE(textures().empty());
}

// A moving big reel draws the super symbol that hangs into the window from two rows above it, cut at the window's top, while
// the one-cell symbol above it cannot reach the window.
TEST_F(SuperTest, AMovingBigReelDrawsTheRowsAboveThatReachTheWindow) {
    Spin("no-win");
    constexpr int F5 = 6;
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    records[2]->state = "Advance";
    grid().Above[2] = {M1, Big, Filler};
    grid()[2] = {F5, F5, F5};
    grid().Below[2] = {F5, F5, F5};
    session.host.recorder.draws.clear();
    game().Reel->Ext<BigReels>().Draw(*records[2]);
    const DrawCall* art = Drawn("M1_3x3", DrawCall::Kind::Sprite);
    ASSERT_TRUE(art);
    EXPECT_DOUBLE_EQ(art->place.y, 85);
    std::vector<std::string> column;
    for (const DrawCall& draw : session.host.recorder.draws)
        if (draw.kind == DrawCall::Kind::Sprite && draw.place.x == art->place.x) column.push_back(draw.name);
    EXPECT_THAT(column, testing::Not(testing::Contains("M1")));
    EXPECT_TRUE(art->source);
}

// Moving up, a big reel shows its window and the top of the row just below it, and no row above or past it.
TEST_F(SuperTest, AMovingBigReelDrawsTheRowsBelowUpToTheFirstPastTheWindow) {
    Spin("no-win");
    constexpr int F5 = 6, F6 = 7, F7 = 8, F8 = 9;
    rw::SpinRecord& record = *SuperSpinnerOf(game()).SuperState[2];
    record.state = "Advance", record.direction = "Up", record.splineIndex = 1;
    record.splineTime = MotionSegments(game(), "Advance")[1].time / 2;
    grid().Above[2] = {F5, F5, F5};
    grid()[2] = {F5, F5, F5};
    grid().Below[2] = {F6, F7, F8};
    session.host.recorder.draws.clear();
    game().Reel->Ext<BigReels>().Draw(record);
    const DrawCall* below = Drawn("F6", DrawCall::Kind::Sprite);
    ASSERT_TRUE(below);
    EXPECT_TRUE(below->source);
    std::vector<std::string> column;
    for (const DrawCall& draw : session.host.recorder.draws)
        if (draw.kind == DrawCall::Kind::Sprite && draw.place.x == below->place.x) column.push_back(draw.name);
    EXPECT_THAT(column, ElementsAre("F5", "F5", "F5", "F6"));
}

// The sub-reels of a big reel share one column of answers: each is still drawn as it would be alone, clipped to its own
// cells' window, under other settings put in place for one of them, and under a layout written between two of them.
// Each case is added to the one before.
TEST_F(SuperTest, ABigReelDrawsEachSubReelAsItWouldAlone) {
    Spin("no-win");
    rw::SpinRecord& record = *SuperSpinnerOf(game()).SuperState[2];
    record.state = "Advance";
    for (const int reel : {2, 3, 4}) grid().Above[reel] = {M1, Big, Filler};
    static constexpr std::string_view CutoffTop = "SPINNER.CUTOFF_WINDOW_OFFSET.TOP";
    const Ref<Settings> settings = game().Settings2;
    Ref<Settings> lower;
    int subReels = 0, offsetReels = 0, windowReels = 0;
    std::vector<std::string> names;
    for (const int reel : {2, 3, 4})
        for (const Column* rows : {&grid()[reel], &grid().Above[reel], &grid().Below[reel]})
            for (const int symbol : *rows) names.push_back(game().Reel->GetSymbolName(symbol));
    const BodyOf<& Reel::GetYWindow> libraryWindow = game().Reel->GetYWindow.Get();
    const std::function<void()> cases[] = {
        [&] {
            // The second sub-reel of each drawing moves every symbol's art, written in place between sub-reels.
            Reel& reel = *game().Reel;
            reel.GetTopAndBottomSegment = reel.GetTopAndBottomSegment.Get().WrappedCapturing(
                [&](Previous<&Reel::GetTopAndBottomSegment> previous, Reel& self, const Column& visible) {
                    Settings& active = ActiveSettings(self.game);
                    for (const std::string& name : names)
                        if (offsetReels % 3 == 1)
                            active.symbolOffsets[name].offset = Point{0, 6};
                        else
                            active.symbolOffsets.erase(name);
                    ++offsetReels;
                    return previous(self, visible);
                });
        },
        [&] {
            // The second sub-reel of each drawing has a layer's window, 30 px lower at the top.
            Reel& reel = *game().Reel;
            reel.GetTopAndBottomSegment = reel.GetTopAndBottomSegment.Get().WrappedCapturing(
                [&](Previous<&Reel::GetTopAndBottomSegment> previous, Reel& self, const Column& visible) {
                    if (windowReels++ % 3 == 1)
                        self.GetYWindow = [](Reel& reel, int number) {
                            const Settings& active = ActiveSettings(reel.game);
                            const List<CellPoint>& cells = active.reel[number];
                            return YWindow{cells.front().y + 30, cells.back().y + active.symbolHeight};
                        };
                    else
                        self.GetYWindow = libraryWindow;
                    return previous(self, visible);
                });
        },
        [&] {
            for (CellPoint& cell : ActiveSettings(game()).reel[3]) cell.y += 40;
        },
        [&] {
            // The second sub-reel of each drawing is drawn under a copy of the settings whose cells of it are lower.
            lower = Ref<Settings>(settings.any().Copy());
            for (CellPoint& cell : lower->reel[3]) cell.y += 25;
            Reel& reel = *game().Reel;
            reel.GetTopAndBottomSegment = reel.GetTopAndBottomSegment.Get().WrappedCapturing(
                [&](Previous<&Reel::GetTopAndBottomSegment> previous, Reel& self, const Column& visible) {
                    self.game.Settings2 = subReels++ % 3 == 1 ? lower : settings;
                    return previous(self, visible);
                });
        },
        [&] {
            game().Reel->GetTopAndBottomSegment.Wrap(
                [](Previous<&Reel::GetTopAndBottomSegment> previous, Reel& self, const Column& visible) {
                    self.game.LYT.Set(CutoffTop, self.game.LYT.Number(CutoffTop, 0) + 20);
                    return previous(self, visible);
                });
        },
    };
    BigReels& library = game().Reel->Ext<BigReels>();
    const double cutoff = game().LYT.Number(CutoffTop, 0);
    const auto sprites = [&] {
        std::vector<std::string> drawn;
        for (const DrawCall& draw : std::exchange(session.host.recorder.draws, {}))
            if (draw.kind == DrawCall::Kind::Sprite)
                drawn.push_back(Cat(draw.name, " ", NumberText(draw.place.x), " ", NumberText(draw.place.y), " ",
                                    draw.source ? NumberText(draw.source->top) + " " + NumberText(draw.source->bottom) : "whole"));
        return drawn;
    };
    for (const std::function<void()>& arrange : cases) {
        arrange();
        session.host.recorder.draws.clear();
        game().LYT.Set(CutoffTop, cutoff);
        library.Draw(record);
        const std::vector<std::string> together = sprites();
        game().LYT.Set(CutoffTop, cutoff);
        for (const int reel : record.Ext<BigReel>().reels)
            library.DrawSubReel(record, reel, grid()[reel], grid().Above[reel], grid().Below[reel]);
        EXPECT_EQ(together, sprites());
        EXPECT_FALSE(together.empty());
    }
}

// A big reel that shares a sub-reel with one before it in the state has that sub-reel's oversized symbols placed by the
// earlier record, which GetReelRecord gives for it; its own sub-reels by its own.
TEST_F(SuperTest, ASubReelSharedWithAnEarlierBigReelIsPlacedByThatOnesRecord) {
    Spin("no-win");
    constexpr int F5 = 6;
    game().MainStage->CheckSymbolAttr.Wrap(
        [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
            return (attribute == "Oversized" && symbol == F5) || previous(self, symbol, attribute);
        });
    List<Ref<rw::SpinRecord>>& records = SuperSpinnerOf(game()).SuperState;
    records[3]->Ext<BigReel>().reels = {4, 5};
    records[2]->state = "Done";
    records[3]->state = "Advance";
    for (const int reel : {4, 5}) grid()[reel] = {F5, F5, F5};
    Reel& reel = *game().Reel;
    ASSERT_TRUE(reel.OversizedApart);
    std::vector<std::string> placed;
    reel.PlaceOversized = reel.PlaceOversized.Get().WrappedCapturing(
        [&](Previous<&Reel::PlaceOversized> previous, Reel& self, const rw::SpinRecord& record, int at, int segment, double offset) {
            placed.push_back(Cat("reel ", at, " by ", record.reelIndex));
            return previous(self, record, at, segment, offset);
        });
    reel.Ext<BigReels>().Draw(*records[3]);
    EXPECT_THAT(placed, ElementsAre("reel 4 by 2", "reel 4 by 2", "reel 4 by 2", "reel 5 by 3", "reel 5 by 3", "reel 5 by 3"));
}

// A standing pass asks again at each reel what a layer's hook may change between two reels: a resting drawer that, while it
// draws reel 3, writes the switch of the rows below or gives the reels a window of its own that the rows above reach,
// brings those rows in from reel 3 on.
TEST_F(SuperTest, AStandingPassFollowsAChangeBetweenTwoReels) {
    static constexpr std::string_view Below = "PRESENTATION.DRAW_OVERSIZED_BELOW";
    game().LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.BOTTOM", 224);
    Reel& reels = *game().Reel;
    Symbol& symbol = *game().Symbol;
    const BodyOf<& Reel::GetYWindow> window = reels.GetYWindow.Get();
    const BodyOf<& Symbol::Draw> draw = symbol.Draw.Get();
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"the layout's switch of the rows below", [&] { game().LYT.Set(Below, true); }},
        {"a layer's window", [&] { reels.GetYWindow = [](Reel&, int) {
                                       return YWindow{-1000, 2000};
                                   }; }},
    };
    const auto spritesByReel = [&] {
        session.host.recorder.draws.clear();
        (*main().DrawSymbols)();
        std::map<double, int> sprites;
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.kind == DrawCall::Kind::Sprite) ++sprites[draw.place.x];
        return sprites;
    };
    for (const auto& [name, change] : changes) {
        game().LYT.Set(Below, false);
        reels.GetYWindow = window;
        symbol.Draw = draw;
        // The first pass learns the rows above, which cannot reach the window.
        const std::map<double, int> before = spritesByReel();
        symbol.Draw =
            draw.WrappedCapturing([&](Previous<&Symbol::Draw> previous, Symbol& self, int reel, int segment, std::string_view sprite,
                                      std::optional<int> depth, std::optional<double> alpha, std::optional<double> scaleX,
                                      std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
                if (reel == 3) change();
                return previous(self, reel, segment, sprite, depth, alpha, scaleX, scaleY, x, y);
            });
        const std::map<double, int> after = spritesByReel();
        ASSERT_EQ(before.size(), 5u) << name;
        ASSERT_EQ(after.size(), 5u) << name;
        int reel = 0;
        for (auto now = after.begin(), then = before.begin(); now != after.end(); ++now, ++then)
            EXPECT_EQ(now->second > then->second, ++reel >= 3) << name << ", reel " << reel;
    }
}

// The art over the standing cells asks a layer's super-symbol test at every cell that shows; the pack's own test is read
// from the cells' values, and passes by all but the indicators.
TEST_F(SuperTest, ALayersSuperSymbolTestIsAskedAtEveryStandingCell) {
    int asked = 0;
    supers().IsSuperSymbol =
        supers().IsSuperSymbol.Get().WrappedCapturing([&](Previous<&SuperSymbols::IsSuperSymbol> previous, Game& game, int reel, int row) {
            ++asked;
            return previous(game, reel, row);
        });
    (*main().DrawSymbols)();
    int shows = 0;
    for (const List<SymbolCell>& column : main().SymbolAttr())
        for (const SymbolCell& cell : column) shows += cell.show;
    ASSERT_GT(shows, 0);
    EXPECT_GE(asked, shows);
}

// A resting reel's rows above that cannot reach the window are known from the frames before only until what decided it
// changes: the layout's cut-off, the settings' cell height, or a symbol above.
TEST_F(SuperTest, TheRestingRowsAboveReachTheWindowOnceWhatDecidedItChanges) {
    ASSERT_TRUE(IsStandardDrawer(game().Reel->DrawSymbol));
    static constexpr std::string_view CutoffTop = "SPINNER.CUTOFF_WINDOW_OFFSET.TOP";
    game().LYT.Set("PRESENTATION.DRAW_OVERSIZED_BELOW", false);
    Settings& settings = ActiveSettings(game());
    const double cutoff = game().LYT.Number(CutoffTop, 0), height = settings.symbolHeight;
    const std::function<void()> changes[] = {
        [&] { game().LYT.Set(CutoffTop, cutoff - 10); },
        [&] { settings.symbolHeight = height - 10; },
        [&] {
            grid().Above[1] = {M1, M1, Big};
        },
    };
    DrawSymbols& standing = *main().DrawSymbols;
    const auto drawsAbove = [&] {
        session.host.recorder.draws.clear();
        standing.DrawOversizedSymbols(1);
        return std::ranges::count_if(session.host.recorder.draws, [](const DrawCall& draw) { return draw.kind == DrawCall::Kind::Sprite; });
    };
    for (const std::function<void()>& change : changes) {
        game().LYT.Set(CutoffTop, cutoff);
        settings.symbolHeight = height;
        grid().Above[1] = {M1, M1, M1};
        game().HiddenSSTable.erase(1);
        // The first frame learns the rows' art, the next keeps the answer.
        EXPECT_EQ(drawsAbove(), 0);
        EXPECT_EQ(drawsAbove(), 0);
        change();
        EXPECT_GT(drawsAbove(), 0);
    }
}

}  // namespace
}  // namespace rw::dev

namespace rw::dev {
namespace {

// A winning wild super symbol partly outside the window is broken up at the parsing, as the layout lets wilds be; one that
// the layout keeps whole stays whole until the animate state breaks it up.
TEST_F(SinglesTest, APartlyVisibleWinningWildIsBrokenUpWhereTheLayoutLetsWildsBe) {
    constexpr int Wild = 0;
    EXPECT_TRUE(supers().ReplaceWildsInPartialSuperSymbols) << "as the configuration's layout says";
    for (const bool replaceWilds : {true, false}) {
        supers().ReplaceWildsInPartialSuperSymbols = replaceWilds;
        Spin("super-wild-partial");
        StepUntil("Main:animate");
        EXPECT_EQ(grid()[2][2] == Wild, replaceWilds) << grid()[2][2];
        EXPECT_EQ(grid()[4][3] == Wild, replaceWilds) << grid()[4][3];
        EndWinCycle();
    }
}

// With singles in the win cycle: the whole winning block plays its movie, turns into nine ordinary cells half a second
// before the movie ends while the movie fades out, and the win cycle shows the cells alone.
TEST_F(SinglesTest, AWholeWinningSuperSymbolIsBrokenUpAsItsMovieFadesOut) {
    Spin("super-win");
    StepUntil("Main:animate");
    VisibleSymbolGrid& grid = this->grid();
    // Wholly visible, so it stays whole at the parsing.
    EXPECT_EQ(grid[2][1], Big);
    const auto alphaOf = [&]() -> std::optional<double> {
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.name == "M1_3x3" && draw.kind == DrawCall::Kind::Movie)
                if (draw.color) return draw.color->alpha;
        return std::nullopt;
    };
    double brokenAt = -1;
    std::optional<double> lastAlpha;
    const double start = session.host.Time();
    for (int frame = 0; frame < 200 && session.StateName() == "Main:animate"; ++frame) {
        session.Step();
        if (const std::optional<double> alpha = alphaOf()) lastAlpha = alpha;
        if (brokenAt < 0 && grid[2][1] == M1) brokenAt = session.host.Time() - start;
    }
    // The movie lasts 1.5 s.
    EXPECT_NEAR(brokenAt, 1.0, 0.05);
    ASSERT_TRUE(lastAlpha);
    EXPECT_LT(*lastAlpha, 0.1);
    EXPECT_THAT(grid[3], ElementsAre(M1, M1, M1));
    EXPECT_EQ(main().SymbolAttr()[4][3].name, "M1");
}

// A slam before that point breaks the super symbols up at the state's end, and says so.
TEST_F(SinglesTest, ASlammedAnimateBreaksTheSuperSymbolsUpAtItsEnd) {
    Spin("super-win");
    StepUntil("Main:animate");
    session.Step();
    game().MainStates.animate->Slammed = true;
    for (int frame = 0; frame < 10 && session.StateName() == "Main:animate"; ++frame) session.Step();
    EXPECT_EQ(session.StateName(), "Main:winCycle");
    EXPECT_THAT(printed, testing::Contains("Slam Animate -- SuperSymbol Replace"));
    EXPECT_EQ(grid()[2][1], M1);
}

TEST_F(SuperTest, ThePaysOverlayPaysACellAsTheSymbolThatTheEvaluationSawThere) {
    Spin("super-win");
    StepUntil("Main:winCycle");
    main().flags.pays = true;
    main().Ext<SuperSymbolStage>().SuperSymbol = true;
    main().SymbolAttr()[2][1].Ext<SuperSymbolCell>().evalIndex = M1;
    session.Step();
    // Three of a kind, on the row of the cell's third pay.
    const auto payAt = [&](double x) {
        for (const DrawCall& draw : session.host.recorder.draws)
            if (draw.kind == DrawCall::Kind::String && draw.place.x == x && draw.place.y == 85 + 2 * 30) return draw.text;
        return std::string();
    };
    // The cell with the evaluation's M1 pays as three M1 do (40 times a line's 500 cents); a filler pays nothing.
    EXPECT_EQ(payAt(384 + 224), "20000");
    EXPECT_EQ(payAt(608 + 224), "0");
}

}  // namespace
}  // namespace rw::dev

namespace rw::dev {
namespace {

// A super symbol's sizes are its whole block's; a symbol's own source size key still wins for that symbol.
TEST_F(SuperTest, TheDrawingSizesASuperSymbolAsItsBlock) {
    Reel& reel = *game().Reel;
    EXPECT_DOUBLE_EQ(reel.GetSymbolWidth(Big), 3 * 224);
    EXPECT_DOUBLE_EQ(reel.GetImageHeight(2202, "M1_2x2"), 2 * 256);
    EXPECT_EQ(reel.GetSymbolName(Big), "M1_3x3");
    EXPECT_DOUBLE_EQ(reel.GetSymbolScale(Big).x, 224.0 / 256);
    game().Settings2->Keys.Set("M1ImageWidth", 300);
    reel.Configure();
    EXPECT_DOUBLE_EQ(reel.GetImageWidth(M1, "M1"), 300);
    EXPECT_DOUBLE_EQ(reel.GetImageWidth(Big, "M1_3x3"), 3 * 256);
}

}  // namespace
}  // namespace rw::dev

namespace rw::dev {
namespace {

// The registry of super-symbol movies keeps an emptied frame's entries for the next: one made from them is the new movie's
// alone.
TEST_F(SuperTest, TheMovieRegistryMakesItsKeptEntriesAnew) {
    SuperAnimate& registry = SuperMovies(game());
    registry.EntriesOf("M1_3x3").push_back({2, 1, {3, 3}});
    SuperAnimate::Movies emptied = std::exchange(registry.SuperSymbolMovies, {});
    registry.Keep(emptied);
    EXPECT_TRUE(registry.EntriesOf("M3_2x2").empty());
    EXPECT_THAT(registry.SuperSymbolMovies, ElementsAre(testing::Key("M3_2x2")));
}

// The pack's cell of the win cycle differs from the library's: a movie cell is hidden and decorated only where it hides its
// static (or zooms), the lite drawing draws no static, and the glow takes the colour of the award that the cycle stands at.
TEST_F(SuperTest, TheWinCyclesCellHidesAndDecoratesAsThePackDrawsIt) {
    Spin("super-win");
    StepUntil("Main:winCycle");
    WinCycle& cycle = *game().MainStates.winCycle;
    cycle.ContinuousAnimation = false;
    cycle.PaylineGlowColor = true;
    game().LYT.Set("WINCYCLE.ZOOM.SHADOW.SHADOW", true);
    game().LYT.Set("WINCYCLE.ZOOM.GLOW.COLOR", true);
    const List<Award>& awards = game().CurrentAct().awards;
    ASSERT_FALSE(awards.empty());
    main().CurrentAward = 1;
    // The award in drawing is another than the cycle's own: the glow asks for the cycle's.
    const Award drawn = awards[1];
    std::vector<const Award*> coloured;
    cycle.GetAwardColor =
        cycle.GetAwardColor.Get().WrappedCapturing([&](Previous<&WinCycle::GetAwardColor> previous, WinCycle& self, const Award& award) {
            coloured.push_back(&award);
            return previous(self, award);
        });
    const auto draw = [&](bool hideStatics, bool staticOverride, bool lite) {
        cycle.HideStatics = hideStatics;
        game().LYT.Set("WINCYCLE.DRAW_STATIC_OVERRIDE", staticOverride);
        game().LITE = lite;
        cycle.Ext<AwardInDrawing>() = {.award = &drawn, .flashing = false};
        main().SymbolAttr()[1][2].show = true;
        coloured.clear();
        session.host.recorder.draws.clear();
        cycle.DrawTexture(1, 2);
        game().LITE = false;
    };
    const auto count = [&](DrawCall::Kind kind, std::string_view name = {}) {
        return std::ranges::count_if(session.host.recorder.draws,
                                     [&](const DrawCall& call) { return call.kind == kind && (name.empty() || call.name == name); });
    };
    struct Case {
        bool hideStatics, staticOverride, lite;
        // Movies, sprites (the shadow's among them), shadows, and whether the cell still shows.
        long movies, sprites, shadows;
        bool shows;
    };
    for (const Case& c : {Case{false, false, false, 1, 0, 0, true}, Case{true, false, false, 1, 1, 1, false},
                          Case{false, true, false, 0, 1, 0, true}, Case{false, true, true, 0, 0, 0, true}}) {
        SCOPED_TRACE(Cat(int(c.hideStatics), int(c.staticOverride), int(c.lite)));
        draw(c.hideStatics, c.staticOverride, c.lite);
        EXPECT_EQ(count(DrawCall::Kind::Movie), c.movies);
        EXPECT_EQ(count(DrawCall::Kind::Sprite), c.sprites);
        EXPECT_EQ(count(DrawCall::Kind::Sprite, "PaylineGlow"), c.shadows);
        EXPECT_EQ(main().SymbolAttr()[1][2].show, c.shows);
        EXPECT_THAT(coloured, testing::Each(&awards[1]));
        EXPECT_EQ(std::ssize(coloured), c.shadows);
    }
    // Whether the layout has a glow is read again after a write.
    game().LYT.Erase("WINCYCLE.ZOOM.GLOW");
    draw(true, false, false);
    EXPECT_EQ(count(DrawCall::Kind::Sprite, "PaylineGlow"), 1);
    EXPECT_TRUE(coloured.empty());
}

// The library's drawing of an award gives the pack's cells the movies that it knows: they draw as the pack's DrawTexture
// draws them asking for their movies, in every case of the pack's own steps, and a layer's DrawTexture over the pack's is
// called for every cell as before.
TEST_F(SuperTest, AnAwardsCellsDrawAsThePacksDrawTextureDrawsThem) {
    Spin("super-win");
    StepUntil("Main:winCycle");
    WinCycle& cycle = *game().MainStates.winCycle;
    cycle.ContinuousAnimation = false;
    cycle.PaylineGlowColor = true;
    game().LYT.Set("WINCYCLE.ZOOM.SHADOW.SHADOW", true);
    game().LYT.Set("WINCYCLE.ZOOM.GLOW.COLOR", true);
    ASSERT_FALSE(game().CurrentAct().awards.empty());
    const Award& award = game().CurrentAct().awards[1];
    struct Case {
        bool hideStatics, staticOverride, lite, zoom;
    };
    // Each case's draws and the cells that still show after them.
    const auto play = [&] {
        std::vector<std::string> seen;
        for (const Case& c : {Case{false, false, false, false}, Case{true, false, false, false}, Case{false, true, false, false},
                              Case{false, true, true, false}, Case{false, false, false, true}}) {
            cycle.HideStatics = c.hideStatics;
            game().LYT.Set("WINCYCLE.DRAW_STATIC_OVERRIDE", c.staticOverride);
            game().LYT.Set("WINCYCLE.ZOOM.ZOOM", c.zoom);
            game().LITE = c.lite;
            game().VisibleSymbolAttr->ShowAll();
            session.host.recorder.draws.clear();
            cycle.DrawAward(award);
            game().LITE = false;
            seen.push_back(Cat("case ", int(c.hideStatics), int(c.staticOverride), int(c.lite), int(c.zoom)));
            for (const DrawCall& call : session.host.recorder.draws)
                seen.push_back(Cat(int(call.kind), " ", call.name, " ", NumberText(call.place.x), " ", NumberText(call.place.y), " ",
                                   call.place.layer, " ", NumberText(call.place.scaleX), " ", NumberText(call.place.scaleY)));
            for (const host::Cell& cell : award.involved)
                if (const SymbolCell* attributes = FindCell(main().SymbolAttr(), cell.reel + 1, cell.segment + 1))
                    seen.push_back(Cat("shows ", cell.reel, " ", cell.segment, " ", int(attributes->show)));
        }
        return seen;
    };
    const std::vector<std::string> known = play();
    int cells = 0;
    cycle.DrawTexture =
        cycle.DrawTexture.Get().WrappedCapturing([&](Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int row) {
            ++cells;
            previous(self, reel, row);
        });
    EXPECT_EQ(play(), known);
    EXPECT_EQ(cells, 5 * std::ssize(award.involved));
}

}  // namespace
}  // namespace rw::dev
