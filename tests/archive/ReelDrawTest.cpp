// The older reel drawing: the configuration's choice of drawer, wrappers and getters, the standard drawer's cut at the
// window, symbol sizes kept for the game, the older drawer's placement and the falling symbols of a tumbling reel.
#include "archive/Library/Reel.h"
#include "common/Library/ReelDrawers.h"
#include "common/Library/TumbleReel.h"
#include "tests/archive/Reels.h"

namespace rw::test {
namespace {

// The references bind once, after the base class has made its game, so a test that put another
// object into game.Reel or game.Settings2 would still read and change the first one through them.
struct ArchiveDraw : ArchiveReels {
    Reel& reel = *game.Reel;
    Settings& settings = *game.Settings2;

    const CellPoint& Cell(int reelNumber, int segment) const { return settings.Cell(reelNumber, segment); }
    // Looks up what was last drawn under a sprite's name: a later draw of the same name replaces
    // the entry, as the tests that draw twice rely on. A name that was never drawn throws out of
    // at(), which fails the test.
    const host::SpriteDraw& Drawn(std::string_view sprite) { return testHost.main.spriteDrawn.at(std::string(sprite)); }
    // The choice of drawer and getters is made on this event, so a test changes the layout, flags
    // or settings first and calls this afterwards.
    void Configure() { game.Event->Trigger("RefreshLayout"); }
};

TEST_F(ArchiveDraw, TheStandardDrawerCutsAtTheWindowUnroundedAndPassesBySymbolsBeyondIt) {
    EXPECT_TRUE(IsStandardDrawer(reel.DrawSymbol));
    // Symbol 2 is M1. Moved up by 40.5 from the first row, it loses the top 40.5 of its 100 source
    // pixels and the other 59.5 are drawn. The half pixel is there to show that this cut does not
    // round.
    const DrawnSymbol above = reel.DrawSymbol(2, 1, 1, 0, -40.5, 0, false);
    ASSERT_TRUE(above.drawn);
    EXPECT_EQ(above.y, Cell(1, 1).y) << "drawn from the window's top";
    ASSERT_TRUE(above.source);
    EXPECT_EQ(above.source->top, 40.5);
    EXPECT_EQ(above.source->bottom, 100);
    EXPECT_EQ(Drawn("M1").layer, 10) << "on SymbolStatic";

    // Row 3 is the last and a cell is 100 high, so an offset of 100 puts the symbol exactly on the
    // bottom edge. This pins the boundary case: touching the edge counts as outside.
    const DrawnSymbol past = reel.DrawSymbol(3, 1, 3, 0, 100, 0, false);
    EXPECT_FALSE(past.drawn) << "a symbol whose top is the window's bottom is outside";
    EXPECT_EQ(Logged("Main.DrawSprite M2"), std::vector<std::string>());
}

TEST_F(ArchiveDraw, TheConfigurationChoosesTheDrawerFromTheLayoutAndTheStageFlags) {
    // Reset leaves no flags at all, which is a different case from flags that hold a value:
    // without them the older drawer is chosen whatever the layout says.
    game.STAGE_INIT_FLAGS.reset();
    Configure();
    EXPECT_TRUE(reel.DrawSymbol.Is(DrawSymbolOld)) << "a host without stage flags";
    // Once the flags hold a value the layout's key decides, so the same drawer is now reached by
    // the other route.
    game.STAGE_INIT_FLAGS = "";
    game.LYT.Set("PRESENTATION.USE_OLD_DRAW_SYMBOL", true);
    Configure();
    EXPECT_TRUE(reel.DrawSymbol.Is(DrawSymbolOld));
    // This takes effect at the next Configure, so the check below covers both the false key and
    // the sprite sizes set in between.
    game.LYT.Set("PRESENTATION.USE_OLD_DRAW_SYMBOL", false);

    // Sprite sizes alone wrap nothing; an offset of some symbol's art does.
    testHost.tags["SPRITE_SIZES"] = Tree::Table("SPRITE_SIZES");
    testHost.tags["SPRITE_SIZES"].Set("M1.All.XSCALE", Tree("2"));
    Configure();
    EXPECT_TRUE(IsStandardDrawer(reel.DrawSymbol));
    // An offset of 7 down for M1 makes the configuration put a wrapper round the standard drawer,
    // which is why IsStandardDrawer then answers false. The draw below passes no offset of its
    // own, so the 7 can come only from the wrapper.
    settings.symbolOffsets["M1"].offset = Point{0, 7};
    Configure();
    EXPECT_FALSE(IsStandardDrawer(reel.DrawSymbol));
    reel.DrawSymbol(2, 1, 2, 0, 0, 0, false);
    EXPECT_EQ(Drawn("M1").y, Cell(1, 2).y + 7);
    // The wrapper adds the settings' offsets alone: the layout's sprite properties place only the older drawer's sprites.
    game.LYT.Set("SPRITE_PROPERTIES.M2.All.yOffset", 5);
    reel.DrawSymbol(3, 1, 2, 0, 0, 0, false);
    EXPECT_EQ(Drawn("M2").y, Cell(1, 2).y);

    // A layer's own drawer stays through a refresh.
    reel.DrawSymbol = [](Reel&, int, int, int, double, double, double, bool) { return DrawnSymbol{}; };
    // Kept to compare identity afterwards: the refresh must neither replace this drawer nor wrap
    // it in another.
    const auto own = reel.DrawSymbol.Get();
    Configure();
    EXPECT_TRUE(reel.DrawSymbol.Get() == own);
}

TEST_F(ArchiveDraw, AnIndependentCellIsDrawnAtItsDisplayCellCutToItsIndependentReel) {
    game.STAGE_INIT_FLAGS = "Features Independent";
    testHost.reelRows = {1, 1, 1, 1, 1, 1, 1};
    // The independent spinner's mapping: independent reel 7 is display reel 3's second row.
    reel.SymbolPositionAdjustments = [](Reel&, int reelNumber, int segment) {
        // All other cells map to themselves, so only a draw on reel 7 can tell whether the drawer
        // went through the mapping.
        return reelNumber == 7 ? WindowCell{2, 3, 2} : WindowCell{1, reelNumber, segment};
    };
    Configure();
    // Half a cell down, the symbol keeps the upper 50 of its 100 source pixels. In a window of
    // three rows a symbol in the second row would still fit whole at this offset, so the cut
    // proves that the window is one cell high.
    const DrawnSymbol drawn = reel.DrawSymbol(2, 7, 1, 0, 50, 0, false);
    ASSERT_TRUE(drawn.drawn);
    EXPECT_EQ(drawn.x, Cell(3, 2).x);
    EXPECT_EQ(drawn.y, Cell(3, 2).y + 50);
    ASSERT_TRUE(drawn.source);
    EXPECT_EQ(drawn.source->bottom, 50) << "cut at the bottom of its one-cell window";
    // The window reported for display reel 3 starts at the second row, where the cell was drawn,
    // and not at the reel's first row.
    EXPECT_EQ(reel.GetYWindow(3).top, Cell(3, 2).y);
}

// The older drawer asks the overlay and the smart reel of the display cell that it draws an independent cell at.
TEST_F(ArchiveDraw, TheOlderDrawerAsksAboutTheDisplayCellOfAnIndependentCell) {
    // Without stage flags the configuration picks the older drawer, the one under test here.
    game.STAGE_INIT_FLAGS.reset();
    reel.SymbolPositionAdjustments = [](Reel&, int reelNumber, int segment) {
        return reelNumber == 7 ? WindowCell{2, 3, 2} : WindowCell{1, reelNumber, segment};
    };
    // The hook prints the cell it is asked about and answers that there is no overlay, so the
    // printed lines record the question alone.
    game.Utility().DrawReelSymbolOverLay = [](StageUtility& self, int reelNumber, int segment, int) -> std::optional<std::string> {
        self.game.Print("overlay {} {}", reelNumber, segment);
        return {};
    };
    Configure();
    reel.DrawSymbol(2, 7, 1, 0, 0, 0, false);
    // ElementsAre also checks the count: one question for one draw, about row 2 of reel 3 and not
    // row 1 of reel 7.
    EXPECT_THAT(testHost.printed, testing::ElementsAre("overlay 3 2"));

    // No refresh follows these settings, so the drawer has to read them when it draws.
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS", true);
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "_Intro");
    // The intro's name is put together from the symbol's name, the layout's suffix and the display
    // reel's number; here it exists for reel 3 alone.
    testHost.main.movies.insert("B1_Intro3");
    testHost.attributes[1] = "Bonus";
    game.SpinnerState.Grow(3);
    for (int number = 1; number <= 3; ++number)
        game.SpinnerState[number] = game.Make<SpinRecord>(), game.SpinnerState[number]->reelIndex = number;
    // Only the record of display reel 3 is smart. The draw below names reel 7, so the bonus symbol
    // is left out only if the drawer looks up the mapped reel.
    game.SpinnerState[3]->smartReel = true;
    reel.DrawSymbol(1, 7, 1, 0, 0, 0, false);
    EXPECT_TRUE(Logged("Main.DrawSprite B1").empty()) << "display reel 3 is the smart one";
}

// The overlay wrapper draws a cell's overlay over a symbol that shows, where the symbol shows and cut as it is.
TEST_F(ArchiveDraw, TheOverlayWrapperDrawsTheCellsOverlayOnTheSymbolOneLayerAbove) {
    game.LYT.Set("FEATURE.SYMBOL_OVERLAY", true);
    // Only the first row has an overlay, which lets the last draw below show a visible symbol
    // without one.
    game.Utility().DrawReelSymbolOverLay = [](StageUtility&, int, int segment, int) -> std::optional<std::string> {
        if (segment == 1) return "Frame";
        return {};
    };
    Configure();
    const DrawnSymbol drawn = reel.DrawSymbol(2, 1, 1, 0, -40.5, 0, false);
    const host::SpriteDraw& frame = Drawn("Frame");
    // The wrapper places the overlay by what the wrapped drawer returned, so it follows the
    // symbol's cut position and source. Its layer is 11, one above the symbol's 10.
    EXPECT_EQ(std::tuple(frame.x, frame.y, frame.layer), std::tuple(drawn.x, drawn.y, 11));
    EXPECT_EQ(frame.source, drawn.source);
    // An offset of -1000 takes the symbol wholly out of the window, so its overlay is dropped too.
    // The log is not cleared, so the one entry counted below is from the first draw.
    reel.DrawSymbol(2, 1, 1, 0, -1000, 0, false);
    reel.DrawSymbol(2, 1, 2, 0, 0, 0, false);
    EXPECT_EQ(Logged("Main.DrawSprite Frame").size(), 1) << "none off the window, none where the cell has none";
}

TEST_F(ArchiveDraw, GetterChoicesSuperSymbolSupportFirstThenAGamesOwnSourceSizes) {
    // A width of 500 that must not be picked up: the name before the key has four characters,
    // while the two characters of B1 below are accepted.
    settings.Keys.Set("ABCDImageWidth", 500);
    Configure();
    EXPECT_EQ(reel.GetImageWidth(1, "ABCD"), 100) << "four characters before the key choose nothing";

    // This hook runs during the configuration and sets both getters. The order matters: what the
    // configuration installs after it wins.
    reel.Ext<OlderReel>().ConfigureSuperSymbols = [](Reel& owner) {
        owner.SetSymbolWidthGetter([](Reel&, int symbol) { return symbol >= 1000 ? 300.0 : 100.0; });
        // 999 is a marker. If it came back from GetImageWidth, the symbols' own source sizes would
        // no longer be installed after the super-symbol support.
        owner.SetImageWidthGetter([](Reel&, int, std::string_view) { return 999.0; });
    };
    settings.Keys.Set("B1ImageWidth", 300);
    Configure();
    EXPECT_EQ(reel.GetSymbolWidth(1305), 300) << "the super-symbol support chose its getter";
    EXPECT_EQ(reel.GetImageWidth(1, "B1"), 300) << "a symbol's own source size comes after it";
    // M1 has no key of its own and gets the plain 100, not 999: the later getter replaces the
    // hook's and does not fall back to it.
    EXPECT_EQ(reel.GetImageWidth(2, "M1"), 100);
    EXPECT_EQ(reel.GetImageHeight(2, "M1"), 100);
    EXPECT_EQ(reel.GetSymbolName(2), "M1");
    EXPECT_EQ(reel.GetSymbolScale(2).x, settings.horizontalSymbolScale);
}

// A layer that names sprites by their cell names the standard drawer's symbols once the game starts.
TEST_F(ArchiveDraw, TheGamesStartHandsAReplacedSpriteNameToTheStandardDrawer) {
    game.Event->Trigger("GameStart");
    EXPECT_EQ(reel.GetSymbolName(2), "M1");
    reel.GetSymbolSpriteAtPosition = [](Reel&, int symbol, std::optional<int>, std::optional<int>) { return Cat("Art", symbol); };
    // Assigning the function is not enough by itself; the name is handed over on this event, so it
    // is raised again. Symbol 2 then becomes Art2.
    game.Event->Trigger("GameStart");
    EXPECT_EQ(reel.GetSymbolName(2), "Art2");
}

// The sizes are stored per symbol at its first draw. Symbol 2 is drawn at a height of 100 and
// keeps it after the setting becomes 200, while symbol 3, first drawn later, takes 200. A size
// changed during a game therefore does not reach symbols already drawn.
TEST_F(ArchiveDraw, ASymbolKeepsTheSizesOfItsFirstDrawForTheGame) {
    reel.DrawSymbol(2, 1, 1, 0, 0, 0, false);
    settings.symbolImageHeight = 200;
    Configure();
    EXPECT_EQ(reel.drawInfo.at(2).imgheight, 100);
    reel.DrawSymbol(3, 1, 1, 0, 0, 0, false);
    EXPECT_EQ(reel.drawInfo.at(3).imgheight, 200) << "a symbol drawn first after the refresh";
}

TEST_F(ArchiveDraw, HiddenStaticsLeaveTheSmartReelsBonusSymbolsToTheirMovies) {
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS", true);
    game.LYT.Set("SPINNER.ANTICIPATION.SMART_MOVIE.INTRO", "_Intro");
    testHost.main.movies.insert("B1_Intro1");
    testHost.attributes[1] = "Bonus";
    Configure();
    game.SpinnerState.Grow(1) = game.Make<SpinRecord>();
    game.SpinnerState[1]->smartReel = true;
    reel.DrawSymbol(1, 1, 1, 0, 0, 0, false);
    // The same smart reel still draws M1, since only the symbol with the bonus attribute is left
    // to a movie.
    reel.DrawSymbol(2, 1, 2, 0, 0, 0, false);
    EXPECT_TRUE(Logged("Main.DrawSprite B1").empty());
    EXPECT_EQ(Logged("Main.DrawSprite M1").size(), 1);
    // The earlier bonus draw logged nothing, so the single B1 entry expected below must come from
    // the draw after this change.
    game.SpinnerState[1]->smartReel = false;
    reel.DrawSymbol(1, 1, 1, 0, 0, 0, false);
    EXPECT_EQ(Logged("Main.DrawSprite B1").size(), 1) << "a plain reel draws it";
}

TEST_F(ArchiveDraw, TheOlderDrawerPlacesASpriteByItsLayoutPropertiesAtThePlainScales) {
    game.STAGE_INIT_FLAGS.reset();
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 10);
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.yOffset", 5);
    settings.horizontalSymbolScale = 0.5;
    Configure();
    reel.DrawSymbol(2, 2, 2, 0, 0, 0, false);
    const host::SpriteDraw& drawn = Drawn("M1");
    // The offset is added whole: with a scale of 0.5 the sprite still moves by 10, not 5. The
    // scale goes to the sprite separately.
    EXPECT_EQ(drawn.x, Cell(2, 2).x + 10);
    EXPECT_EQ(drawn.y, Cell(2, 2).y + 5);
    EXPECT_EQ(drawn.scaleX, 0.5);
}

TEST_F(ArchiveDraw, ARestingReelDrawsItsWindowAloneAndAMovingOneTheRowsBesideItAtItsOffset) {
    // Set for both draws, so the resting reel shows that the key alone does not bring in the rows
    // beside the window.
    game.LYT.Set("PRESENTATION.DRAW_OVERSIZED_ABOVE_BELOW", true);
    const Ref<SpinRecord> record = game.Make<SpinRecord>();
    game.SpinnerState.Grow(1) = record;
    Column above{5}, visible{2, 3, 4}, below{6};
    reel.Draw(*record, visible, above, below);
    EXPECT_EQ(Logged("Main.DrawSprite").size(), 3);

    testHost.log.clear();
    record->state = "Advance";
    // An advance lasts 0.057 seconds, so this catches the reel halfway through one, with a row
    // partly in at the top.
    record->splineTime = 0.057 / 2;
    reel.Draw(*record, visible, above, below);
    EXPECT_EQ(Logged("Main.DrawSprite").size(), 4) << "the row below the window is cut off by it";
    EXPECT_EQ(Drawn("F5").y, Cell(1, 1).y) << "the row above enters at the window's top";
    // Compared with the reel's own offset and not a fixed number, so the test holds whatever curve
    // the advance follows.
    EXPECT_EQ(Drawn("M1").y, Cell(1, 1).y + reel.CalculateOffset(*record));
}

// Cut in the settings' own source pixels whatever the build's scale, an oversized symbol across the top edge down to the plain
// source height less its margins, though the symbol in the cell has a taller source of its own.
TEST_F(ArchiveDraw, TheOlderDrawerCutsAnOversizedSymbolAtTheTopByThePlainSourceSize) {
    game.STAGE_INIT_FLAGS.reset();
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.xOffset", 10);
    game.LYT.Set("SPRITE_PROPERTIES.M1.All.yOffset", 5);
    settings.Keys.Set("M1ImageHeight", 150);
    host::XBridge bridge{.Enabled = true, .Scale = 2};
    game.host.xBridge = &bridge;
    Configure();
    // The cut looks at the symbol standing in the cell, so reel 2 needs its column filled: M1,
    // with its own height of 150, is in the first row.
    game.Utility().VisibleSymbols[2] = {2, 3, 4};
    reel.DrawSymbol(2, 2, 1, 0, -40, 0, false);
    // The bridge is a local, so the pointer to it is cleared before the assertions, one of which
    // can leave the test early.
    game.host.xBridge = nullptr;
    const std::optional<Rect>& source = Drawn("M1").source;
    ASSERT_TRUE(source);
    // The symbol reaches 40 above the window and the layout's y offset of 5 moves it back down: 40
    // - 5 = 35.
    EXPECT_EQ(source->top, 35) << "the part above the window, less the margin";
    // The margins come off twice: 100 - 2 x 10 = 80 across and 100 - 2 x 5 = 90 down. Neither the
    // bridge's scale of 2 nor M1's own height of 150 enters into it.
    EXPECT_EQ(source->right, 80);
    EXPECT_EQ(source->bottom, 90);
}

// The older cut takes the shown fraction of the cell before the pixels at either edge, a pixel short of the pixels first
// here (100 - 0.56 x 100 and 50 x 2.3); and on an independent stage it ends at the cell itself.
TEST_F(ArchiveDraw, TheOlderCutTakesTheShownFractionFirstAndEndsAtAnIndependentCell) {
    settings.Keys.Set(Cat(game.Stage->GetSymbolName(4), "ImageHeight"), 230);
    // With 44 of 100 above the window, 0.56 of the cell shows. In floating point 0.56 x 100 comes
    // out slightly over 56, so the top is slightly under 44 and is cut to 43.
    const SourceCut above = reel.GetSourceRect(0, Cell(1, 1).y - 44, 1, 1, false, {}, 1, 0);
    ASSERT_TRUE(above.source);
    EXPECT_EQ(*above.source, (Rect{0, 43, 100, 100}));
    // Half of the last row shows. 50 x 2.3 comes out slightly under 115 in floating point, so the
    // bottom is 114.
    const SourceCut below = reel.GetSourceRect(0, Cell(1, 3).y + 50, 1, 3, false, {}, 1, 0);
    ASSERT_TRUE(below.source);
    EXPECT_EQ(*below.source, (Rect{0, 0, 100, 114}));

    const double halfDown = Cell(1, 1).y + 50;
    EXPECT_FALSE(reel.GetSourceRect(0, halfDown, 1, 1, false, {}, 1, 0).source) << "a reel's window ends at its last cell";
    // Read at each call, without a refresh. The same position now runs out of its own cell by
    // half, so only 50 source pixels remain.
    game.Utility().independent = true;
    const SourceCut cell = reel.GetSourceRect(0, halfDown, 1, 1, false, {}, 1, 0);
    ASSERT_TRUE(cell.source);
    EXPECT_EQ(*cell.source, (Rect{0, 0, 100, 50}));
}

// The current reels' anticipation zoom and texture and their cut-off window are keys the older reels do not read.
TEST_F(ArchiveDraw, AnAnticipatedReelIsDrawnPlainlyInTheWindowOfItsCells) {
    game.LYT.Set("SPINNER.ANTICIPATION.ZOOM.ZOOM", true);
    for (const auto& [key, value] : {std::pair{"DURATION", 1.0}, {"SCALE_UP_TIMER", 0.5}, {"SCALE_DOWN_TIMER", 0.5}, {"SCALE", 0.2}})
        game.LYT.Set(Cat("SPINNER.ANTICIPATION.ZOOM.", key), value);
    game.LYT.Set("SPINNER.ANTICIPATION.ZOOM.EASING_FUNCTION", "linear");
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE", true);
    // With no fade time the texture would show at once if this key were read.
    game.LYT.Set("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.DURATION", 0);
    game.LYT.Set("SPINNER.CUTOFF_WINDOW_OFFSET.TOP", 20);
    Configure();
    // An entry set for one reel anticipates the next, so this makes reel 2 the anticipated one.
    game.AnticipationHandler->antiTrigger = {true};
    game.SpinnerState.Grow(2);
    game.SpinnerState[1] = game.Make<SpinRecord>();
    const Ref<SpinRecord> record = game.SpinnerState[2] = game.Make<SpinRecord>();
    record->reelIndex = 2;
    record->state = "Advance";
    Column above{5}, visible{2, 3, 4}, below{6};
    // Drawn twice, so that an effect which only starts in the first frame would show in the
    // second.
    for (int frame = 0; frame < 2; ++frame) reel.Draw(*record, visible, above, below);
    EXPECT_THAT(Logged("Main.DrawSprite AnticipationTexture"), testing::IsEmpty());
    EXPECT_EQ(Drawn("M1").layer, 10) << "on SymbolStatic, unzoomed";
    EXPECT_EQ(reel.GetYWindow(2).top, Cell(2, 1).y);
}

TEST_F(ArchiveDraw, ATumblingReelDrawsEachSymbolWhereItsFallHasBroughtIt) {
    const Ref<TumbleReel> record = game.Make<TumbleReel>();
    record->reelIndex = 2;
    // The distances are how far each symbol still is from its cell; only the middle one is away,
    // by 30. In the middle row the window's edges do not cut it, so its y can be compared
    // directly.
    record->symbols = {FallingSymbol{.howFarAwayItIsNow = 0}, FallingSymbol{.howFarAwayItIsNow = 30},
                       FallingSymbol{.howFarAwayItIsNow = 0}};
    game.Reel->Ext<TumblingReel>().TumblerDraw(*record, 2, {2, 3, 4});
    EXPECT_EQ(Drawn("M2").y, Cell(2, 2).y - 30);
    // The distance itself has no sign; the direction gives it one. A reel going up brings its
    // symbols from below, so the same 30 is now added.
    record->direction = "Up";
    game.Reel->Ext<TumblingReel>().TumblerDraw(*record, 2, {2, 3, 4});
    EXPECT_EQ(Drawn("M2").y, Cell(2, 2).y + 30);
}

}  // namespace
}  // namespace rw::test
