#include "common/Library/Symbol.h"
#include "tests/common/Library/ReelFixture.h"

namespace rw::test {
namespace {

using testing::ElementsAre;

struct ReelDrawTest : ReelTest {
    ReelDrawTest() {
        // Symbol 4 (M3) is oversized.
        game.MainStage->CheckSymbolAttr.Wrap(
            [](Previous<&GameStage::CheckSymbolAttr> previous, GameStage& self, int symbol, std::string_view attribute) {
                return (attribute == "Oversized" && symbol == 4) || previous(self, symbol, attribute);
            });
    }
    DrawnSymbol Draw(int symbol, int segment, double y, double symbolOffset = 0, int reel = 1, bool noClip = false) {
        return game.Reel->DrawSymbol(symbol, reel, segment, 0, y, symbolOffset, noClip);
    }
};

TEST_F(ReelDrawTest, TheStandardDrawerCutsASymbolAtItsWindow) {
    const DrawnSymbol above = Draw(2, 1, -10);
    ASSERT_TRUE(above.source);
    EXPECT_EQ(*above.source, (Rect{0, 10, 100, 100}));
    EXPECT_EQ(above.y, 0);
    EXPECT_FALSE(Draw(2, 2, 0).source);
    const DrawnSymbol outside = Draw(2, 3, 0, 1);
    EXPECT_FALSE(outside.drawn);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 [0 10 100 100] 1 1", "sprite M1 0 100 10 1 1"));
}

// The cut of the next draw follows an offset that the settings take on in between.
TEST_F(ReelDrawTest, ASymbolsOffsetShortensItsCutFromTheNextDrawOn) {
    EXPECT_EQ(Draw(2, 1, -10).source, (Rect{0, 10, 100, 100}));
    game.Settings2->symbolOffsets["M1"].offset = Point{5, 7};
    EXPECT_EQ(Draw(2, 1, -10).source, (Rect{0, 10, 95, 93}));
    game.Settings2->symbolOffsets["M1"].offset = Point{};
    EXPECT_EQ(Draw(2, 1, -10).source, (Rect{0, 10, 100, 100}));
}

TEST_F(ReelDrawTest, TheNoClipFlagDrawsTheWholeImageWhereverItLies) {
    const DrawnSymbol above = Draw(2, 1, -10, 0, 1, true);
    EXPECT_FALSE(above.source);
    EXPECT_EQ(above.y, -10);
    EXPECT_TRUE(Draw(2, 3, 0, 1, 1, true).drawn);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 -10 10 1 1", "sprite M1 0 300 10 1 1"));
}

TEST_F(ReelDrawTest, ACutOffOffsetWidensTheStandardWindowOnly) {
    game.LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.TOP", -20);
    game.Reel->Configure();
    EXPECT_FALSE(Draw(2, 1, -15).source);
    const SourceCut cut = game.Reel->GetSourceRect(0, -15, 1, 1, false, {}, 1, 0);
    ASSERT_TRUE(cut.source);
    EXPECT_EQ(cut.position.y, 0);
}

TEST_F(ReelDrawTest, AnOversizedSymbolIsWholeOnceLandedAtTheBottomAndCutAbove) {
    SpinRecord& record = Record(30, "BounceUp");
    record.advances = 30;
    const DrawnSymbol landed = Draw(4, 3, 10);
    EXPECT_FALSE(landed.source);
    game.LYT.Set("SPINNER.REVERT_OVERSIZED_LAYER_TO_STATIC", true);
    const DrawnSymbol aboveWindow = Draw(4, 1, 10, -1);
    EXPECT_TRUE(aboveWindow.source);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M3 0 210 20 1 1", "sprite M3 0 0 10 [0 90 100 100] 1 1"));
}

// An oversized symbol across the window's edge is drawn whole while its reel bucks or stands, and at the bottom once its
// last advance is made; anywhere else, or with the layout's switch, it is cut.
TEST_F(ReelDrawTest, AnOversizedSymbolIsWholeOnlyWhileItsReelBucksStandsOrHasLandedIt) {
    const struct {
        const char* state;
        int advances, segment;
        double y;
        bool switched, whole;
    } cases[] = {
        {"BuckUp", 1, 3, 10, false, true},   {"BuckDown", 1, 3, 10, false, true},    {"Done", 30, 3, 10, false, true},
        {"Advance", 5, 3, 10, false, false}, {"BounceUp", 30, 2, 110, false, false}, {"BounceDown", 30, 3, 10, false, true},
        {"BuckDown", 1, 3, 10, true, false},
    };
    for (const auto& each : cases) {
        SpinRecord& record = Record(30, each.state);
        record.advances = each.advances;
        game.LYT.Set("SPINNER.OVERSIZED_SRC_RECT_ON_SPIN_START", each.switched);
        EXPECT_EQ(!Draw(4, each.segment, each.y).source, each.whole) << each.state << " " << each.segment << " " << each.switched;
    }
}

TEST_F(ReelDrawTest, AReelDrawsItsEdgesWhileSpinningAndAtRestOnlyWhenAsked) {
    SpinRecord& record = Record(30, "Done");
    below = {5, 6};
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 1 1", "sprite M2 0 100 10 1 1", "sprite M3 0 200 20 1 1"));
    game.Reel->DrawSymbol.Wrap(
        [](Previous<&Reel::DrawSymbol>, Reel& self, int symbol, int, int segment, double, double y, double offset, bool) {
            self.game.Print("call {} {} {} {}", symbol, segment, y, offset);
            return DrawnSymbol{};
        });
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("call"), ElementsAre("call 2 1 0 0", "call 3 2 0 0", "call 4 3 0 0"));
    testHost.printed.clear();
    game.LYT.Set("PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW", true);
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("call"),
                ElementsAre("call 1 1 0 -1", "call 2 1 0 0", "call 3 2 0 0", "call 4 3 0 0", "call 5 3 0 1", "call 6 3 0 2"));
    // A spinning reel always draws its edges, at its offset.
    testHost.printed.clear();
    game.LYT.Set("PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW", false);
    record.state = "BounceDown";
    record.splineTime = 0.025;
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("call"), ElementsAre("call 1 1 11.7723 -1", "call 2 1 11.7723 0", "call 3 2 11.7723 0", "call 4 3 11.7723 0",
                                             "call 5 3 11.7723 1", "call 6 3 11.7723 2"));
}

// The row below the window shows only while the reel moves up; passed by, its symbol's info is learnt all the same.
TEST_F(ReelDrawTest, ASpinningReelsRowBelowItsWindowShowsOnlyWhileItMovesUp) {
    SpinRecord& record = Record(30, "BounceDown");
    record.splineTime = 0.025;
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite B1 0 0 10 [0 88 100 100] 1 1", "sprite M1 0 11.7723 10 1 1",
                                               "sprite M2 0 111.7723 10 1 1", "sprite M3 0 211.7723 20 [0 0 100 88.2277] 1 1"));
    EXPECT_NE(game.Reel->drawInfo.Find(5), nullptr);
    testHost.printed.clear();
    record.direction = "Up";
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 [0 12 100 100] 1 1", "sprite M2 0 88.2277 10 1 1",
                                               "sprite M3 0 188.2277 20 1 1", "sprite F5 0 288.2277 10 [0 0 100 11.772299999999973] 1 1"));
}

TEST_F(ReelDrawTest, AColumnKeepsOnlyWhatEveryCellSharesAndOnlyWhileItIsDrawn) {
    SpinRecord& record = Record(30, "Done");
    game.Reel->Draw(record, visible, above, below);
    game.LYT.Set("LAYERS.SymbolStatic", 12);
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 1 1", "sprite M2 0 100 10 1 1", "sprite M3 0 200 20 1 1",
                                               "sprite M1 0 0 12 1 1", "sprite M2 0 100 12 1 1", "sprite M3 0 200 20 1 1"));

    // A wrapper that raises one symbol's layer around its draw, and a window getter that differs from cell to cell.
    testHost.printed.clear();
    game.Reel->DrawSymbol.Wrap([](Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                  double offset, bool noClip) {
        std::optional<ScopedValue> raised;
        if (symbol == 3) raised.emplace(self.game.LYT, "LAYERS.SymbolStatic", Tree(15));
        return previous(self, symbol, reel, segment, x, y, offset, noClip);
    });
    game.Reel->Draw(record, visible, above, below);
    int windows = 0;
    game.Reel->SetYWindowGetter(BodyOf<&Reel::GetYWindow>::Capturing([&windows](Reel&, int) {
        return ++windows == 2 ? YWindow{100, 200} : YWindow{1000, 1100};
    }));
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"),
                ElementsAre("sprite M1 0 0 12 1 1", "sprite M2 0 100 15 1 1", "sprite M3 0 200 20 1 1", "sprite M2 0 100 15 1 1"));
}

// What the drawer keeps from frame to frame follows the host's symbol answers and the layout written between frames.
TEST_F(ReelTest, TheStandardDrawerLearnsAgainWhatTheHostOrTheLayoutChanged) {
    SpinRecord& record = Record(30, "Done");
    game.Reel->Draw(record, visible, above, below);
    testHost.attributes[4] = "Oversized";
    game.Reel->Draw(record, visible, above, below);
    game.LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.BOTTOM", -150);
    game.Reel->Draw(record, visible, above, below);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 0 0 10 1 1", "sprite M2 0 100 10 1 1", "sprite M3 0 200 10 1 1",
                                               "sprite M1 0 0 10 1 1", "sprite M2 0 100 10 1 1", "sprite M3 0 200 20 1 1",
                                               "sprite M1 0 0 10 1 1", "sprite M2 0 100 10 [0 0 100 50] 1 1"));
}

TEST_F(ReelDrawTest, ModifiedInfoChangesOneDrawAndNotTheCache) {
    game.Reel->SetModifySymbolInfo([](Reel&, int, SymbolDrawInfo& info) { info.name += "_Glow"; });
    Draw(2, 2, 0);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1_Glow 0 100 10 1 1"));
    EXPECT_EQ(game.Reel->drawInfo.at(2).name, "M1");
}

// Symbols and the negative values of empty cells keep infos of their own, found by index however the store grew.
TEST(SymbolDrawInfos, EachIndexKeepsItsOwnInfoUntilCleared) {
    SymbolDrawInfos infos;
    EXPECT_TRUE(infos.empty());
    const int symbols[] = {0, -1, 1, -2, 7};
    std::vector<const SymbolDrawInfo*> kept;
    for (const int symbol : symbols) {
        const auto [info, made] = infos.TryEmplace(symbol);
        EXPECT_TRUE(made) << symbol;
        info.name = Cat("S", symbol);
        kept.push_back(&info);
    }
    for (std::size_t i = 0; i < std::size(symbols); ++i) {
        EXPECT_EQ(infos.Find(symbols[i]), kept[i]) << symbols[i];
        EXPECT_EQ(infos.at(symbols[i]).name, Cat("S", symbols[i]));
        EXPECT_FALSE(infos.TryEmplace(symbols[i]).second);
    }
    EXPECT_EQ(infos.Find(2), nullptr);
    EXPECT_EQ(infos.Find(-3), nullptr);
    infos.clear();
    EXPECT_TRUE(infos.empty());
    EXPECT_EQ(infos.Find(0), nullptr);
}

TEST_F(ReelDrawTest, TheOlderCutFollowsTheCellEdges) {
    Settings& settings = *game.Settings2;
    settings.symbolHeight = 200;
    settings.symbolImageHeight = 256;
    settings.CalculateSettings({3, 3, 3, 3, 3});
    const SourceCut top = game.Reel->GetSourceRect(0, -30, 1, 1, false, {}, 1, 0);
    EXPECT_EQ(*top.source, (Rect{0, 38, 100, 256}));
    EXPECT_EQ(top.position.y, 0);
    const SourceCut bottom = game.Reel->GetSourceRect(0, 550, 1, 3, false, {}, 1, 0);
    EXPECT_EQ(*bottom.source, (Rect{0, 0, 100, 64}));
    EXPECT_EQ(*game.Reel->GetSourceRect(0, 700, 1, 3, false, {}, 1, 0).source, Rect{});
    EXPECT_FALSE(game.Reel->GetSourceRect(0, 200, 1, 2, false, {}, 1, 0).source);
    // A symbol's own image height, by the name of the symbol in the cell.
    settings.Keys.Set("M3ImageHeight", 128);
    EXPECT_EQ(game.Reel->GetSourceRect(0, 550, 1, 3, false, {}, 1, 0).source->bottom, 32);
}

// The window runs from 0 to 300 in cells 100 high; the image is 100 square and the symbol's own image 120 high.
TEST(WindowCutTest, AnOversizedCutLosesItsOffsetAtEitherEdgeAndReachesAsAsked) {
    const auto cut = [](double y) { return CutAtWindowEdges({0, y}, 0, 300, 100, 100, 100, 120); };
    WindowCut top = cut(-30);
    EXPECT_EQ(top.edge, WindowEdge::Top);
    EXPECT_EQ(*top.source, (Rect{0, 30, 100, 120}));
    EXPECT_EQ(top.position.y, 0);
    CutOversizedAtEdge(top, {5, 10}, 150);
    EXPECT_EQ(*top.source, (Rect{0, 20, 90, 130}));
    EXPECT_FALSE(top.offsetTop);

    WindowCut bottom = cut(250);
    EXPECT_EQ(*bottom.source, (Rect{0, 0, 100, 60}));
    CutOversizedAtEdge(bottom, {5, 10}, 150);
    EXPECT_EQ(*bottom.source, (Rect{0, 0, 90, 50}));
    EXPECT_TRUE(bottom.offsetTop);

    for (const double y : {300.0, -100.0}) {
        WindowCut outside = cut(y);
        EXPECT_EQ(outside.edge, WindowEdge::Outside) << y;
        CutOversizedAtEdge(outside, {5, 10}, 150);
        EXPECT_EQ(*outside.source, Rect{}) << y;
    }
    WindowCut inside = cut(100);
    EXPECT_EQ(inside.edge, WindowEdge::Inside);
    CutOversizedAtEdge(inside, {5, 10}, 150);
    EXPECT_FALSE(inside.source);
    EXPECT_EQ(inside.dTop, -100);
    EXPECT_EQ(inside.dBottom, 200);
}

// The orders of the cut's arithmetic part at some edges by a whole pixel: 100 - 100 x 56 / 100 is 44, 100 - 0.56 x 100 falls
// just short of it; 50 x 230 / 100 is 115, 50 x 2.3 just short of it. Elsewhere they agree.
TEST(WindowCutTest, EachOrderOfTheArithmeticGivesItsOwnWholePixels) {
    const struct {
        CutOrder order;
        double y, top, bottom;
    } cases[] = {
        {CutOrder::MultiplyFirst, -44, 44, 230}, {CutOrder::FractionFirstAtTop, -44, 43, 230}, {CutOrder::FractionFirst, -44, 43, 230},
        {CutOrder::MultiplyFirst, 250, 0, 115},  {CutOrder::FractionFirstAtTop, 250, 0, 115},  {CutOrder::FractionFirst, 250, 0, 114},
        {CutOrder::MultiplyFirst, -30, 30, 230}, {CutOrder::FractionFirst, -30, 30, 230},      {CutOrder::FractionFirst, 220, 0, 184},
    };
    for (const auto& each : cases) {
        const WindowCut cut = CutAtWindowEdges({0, each.y}, 0, 300, 100, 100, 100, 230, each.order);
        ASSERT_TRUE(cut.source) << each.y;
        EXPECT_EQ(cut.source->top, each.top) << static_cast<int>(each.order) << " at " << each.y;
        EXPECT_EQ(cut.source->bottom, each.bottom) << static_cast<int>(each.order) << " at " << each.y;
    }
}

TEST_F(ReelDrawTest, SmartAnimationsHoldTheSpinWhileTheIntroPlaysWhenAsked) {
    game.GameResults["Main"].acts.push_back({});
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "Intro");
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "Loop");
    testHost.main.movies = {"B1Intro1", "B1Loop"};
    SpinRecord& record = Record(30, "Done");
    const Column bonus{2, 1, 3};
    EXPECT_FALSE(game.Reel->DrawSmartAnimation(record, bonus));
    testHost.main.movieDraws.clear();
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS", true);
    EXPECT_TRUE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_TRUE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_FALSE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_FALSE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_EQ(Printed("movie B1Loop").size(), 2);
    // The loop is rewound each time it has played, so that it loops; the ended intro is not.
    testHost.log.clear();
    EXPECT_FALSE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_THAT(testHost.log.Starting("Main.RewindMovie"), ElementsAre("Main.RewindMovie B1Loop"));
    // Without the movies the reel does not hold the spin, and is told so.
    testHost.main.movies.clear();
    game.Reel->DrawSmartAnimation->HandleNoSmartAnimation = [](SmartAnimation& self, SpinRecord& record) {
        self.game.Print("no smart animation on {}", record.reelIndex);
    };
    EXPECT_FALSE(game.Reel->DrawSmartAnimation(record, bonus));
    EXPECT_EQ(testHost.printed.back(), "no smart animation on 1");
}

TEST_F(ReelDrawTest, TheAnticipationTextureFadesInOncePerArming) {
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.DURATION", 1.0);
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADING_FUNCTION", "circlefade");
    testHost.main.shaders = {"ANTITEXTURESHADER"};
    game.Reel->DrawAnticipationFade(2);
    testHost.now = 0.5;
    testHost.log.clear();
    game.Reel->DrawAnticipationFade(2);
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADING_FUNCTION", "edgefade");
    game.Reel->DrawAnticipationFade(2);
    EXPECT_THAT(testHost.log.Starting("Main.ANTITEXTURE"), ElementsAre("Main.ANTITEXTURE radius 0.55", "Main.ANTITEXTURE fadeType 1",
                                                                       "Main.ANTITEXTURE radius 0.25", "Main.ANTITEXTURE fadeType 2"));
    // The last frame of the fade draws at its time's share, past the whole.
    testHost.now = 1.5;
    testHost.log.clear();
    game.Reel->DrawAnticipationFade(2);
    EXPECT_THAT(testHost.log.Starting("Main.ANTITEXTURE radius"), ElementsAre("Main.ANTITEXTURE radius -0.25"));
    EXPECT_FALSE(game.Reel->Fade);
    testHost.printed.clear();
    game.Reel->DrawAnticipationFade(2);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite AnticipationTexture 100 0 6 1 1"));

    // A fade of no duration is over at once, at full strength.
    game.Reel->Fade = true;
    game.Reel->FadeStart.reset();
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.DURATION", 0);
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADING_FUNCTION", "crossfade");
    testHost.printed.clear();
    game.Reel->DrawAnticipationFade(2);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite AnticipationTexture 100 0 6 alpha 1 1 1"));
    EXPECT_FALSE(game.Reel->Fade);
}

TEST_F(ReelDrawTest, TheAnticipatedReelsSymbolsGrowFromTheirCorner) {
    Tree zoom = Tree::Table();
    zoom.Set("ZOOM", true);
    zoom.Set("DURATION", 1.0);
    zoom.Set("SCALE_UP_TIMER", 0.5);
    zoom.Set("SCALE_DOWN_TIMER", 0.25);
    zoom.Set("SCALE", 1);
    zoom.Set("EASING_FUNCTION", "linear");
    game.LYT.Set("SPINNER.ANTICIPATION.ZOOM", zoom);
    Record(30, "Done", 1);
    Record(30, "Advance", 2);
    game.AnticipationHandler->antiTrigger = {true};
    testHost.now = 10;
    Draw(2, 2, 0, 0, 2);
    testHost.now = 10.25;
    Draw(2, 2, 0, 0, 2);
    Draw(2, 2, 0, 0, 3);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 100 100 11 1 1", "sprite M1 100 100 11 1.5 1.5", "sprite M1 200 100 10 1 1"));
    EXPECT_EQ(game.Reel->AnimateStartTimer.at(2), 10);
}

// A layer may cut oversized symbols at the last cell's lower edge rather than at the lowered cut-off, and zoom them above
// their own layer: a plain symbol keeps the widened window and the zoom above the static layer.
TEST_F(ReelDrawTest, ALayerCutsOversizedSymbolsAtTheLastCellAndZoomsThemAboveTheirLayer) {
    game.LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.BOTTOM", 20);
    game.Reel->Configure();
    Reel& reel = *game.Reel;
    reel.OversizedCutAtLastCell = reel.ZoomAboveChosenLayer = true;
    Tree zoom = Tree::Table();
    zoom.Set("ZOOM", true);
    zoom.Set("DURATION", 1.0);
    zoom.Set("SCALE_UP_TIMER", 0.5);
    zoom.Set("SCALE_DOWN_TIMER", 0.25);
    zoom.Set("SCALE", 1);
    zoom.Set("EASING_FUNCTION", "linear");
    Record(30, "Done", 1);
    Record(30, "Advance", 2);
    EXPECT_FALSE(Draw(2, 3, 10, 0, 2).source);
    const DrawnSymbol cut = Draw(4, 3, 10, 0, 2);
    ASSERT_TRUE(cut.source);
    EXPECT_EQ(cut.source->bottom, 90);
    game.LYT.Set("SPINNER.ANTICIPATION.ZOOM", zoom);
    game.AnticipationHandler->antiTrigger = {true};
    Draw(4, 1, 0, 0, 2);
    Draw(2, 1, 0, 0, 2);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 100 210 10 1 1", "sprite M3 100 210 20 [0 0 100 90] 1 1",
                                               "sprite M3 100 0 21 1 1", "sprite M1 100 0 11 1 1"));
}

TEST_F(ReelDrawTest, ASymbolsOwnSourceSizeComesFromItsKeyOrItsLayoutMargins) {
    game.Settings2->Keys.Set("B1ImageHeight", 200);
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 10);
    game.Reel->Configure();
    EXPECT_EQ(game.Reel->GetImageHeight(1, "B1"), 200);
    EXPECT_EQ(game.Reel->GetImageHeight(2, "M1"), 100);
    // Without width keys or sprite sizes, the width stays the settings' own.
    EXPECT_EQ(game.Reel->GetImageWidth(2, "M1"), 100);
    testHost.tags["SPRITE_SIZES"] = Tree::Table();
    testHost.tags["SPRITE_SIZES"].Set("M1.XOFFSET", "10");
    game.Reel->Configure();
    EXPECT_EQ(game.Reel->GetImageWidth(2, "M1"), 80);
}

TEST_F(ReelDrawTest, ALayersOwnDrawerSurvivesALayoutRefresh) {
    const auto own = [](Reel&, int, int, int, double, double, double) { return DrawnSymbol{.drawn = true}; };
    // The spinner, resting, takes the refresh too: it rebuilds its records from the layout's spin section.
    game.LYT.Set("SPINNER.SPEED", 1.0);
    game.LYT.Set("SPINNER.DURATION", 1.2);
    game.Event->Trigger("RefreshLayout");
    EXPECT_EQ(game.Reel->DrawSymbol.Get(), game.Reel->configuredDrawSymbol);
    game.Reel->DrawSymbol = own;
    game.Event->Trigger("RefreshLayout");
    EXPECT_TRUE(game.Reel->DrawSymbol(2, 1, 1, 0, 0, 0).drawn);
    // A game's own sprite names reach the standard drawer at game start.
    game.Reel->GetSymbolSpriteAtPosition = [](Reel&, int symbol) { return Cat("S", symbol); };
    game.Event->Trigger("GameStart");
    EXPECT_EQ(game.Reel->GetSymbolName(7), "S7");
}

TEST_F(ReelDrawTest, TheDecoratorsOffsetOverlayAndHide) {
    game.Settings2->symbolOffsets["M1"].offset = Point{5, 7};
    game.LYT.Set("FEATURE.SYMBOL_OVERLAY", true);
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS", true);
    game.Reel->Configure();
    game.Utility().DrawReelSymbolOverLay = [](StageUtility&, int reel, int segment, int) -> std::optional<std::string> {
        if (reel == 1 && segment == 2) return "Frame";
        return {};
    };
    Draw(2, 2, 0);
    // The bonus symbol is hidden on a smart reel only, and there whatever movies the stage has: the layout that hides it
    // supplies the smart animation that shows instead.
    SpinRecord& record = Record(30, "Done");
    EXPECT_TRUE(Draw(1, 1, 0).drawn);
    record.smartReel = true;
    EXPECT_FALSE(Draw(1, 1, 0).drawn);
    EXPECT_THAT(Printed("sprite"), ElementsAre("sprite M1 5 107 10 1 1", "sprite Frame 5 107 11 1 1", "sprite B1 0 0 10 1 1"));
}

}  // namespace
}  // namespace rw::test
