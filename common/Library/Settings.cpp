/*
 * Fills a record of screen places and sizes, derives every reel cell, divider and scale from it,
 * and hands it to the game. LoadSettings runs a settings module, which leaves its record in
 * game.Settings_Definition, and PublishSettings then makes that record game.Settings2 and calls
 * its CalculateSettings with the segment counts that the host gives. The makers choose the
 * calculation that fits their layout, and the small wrapper functions extend it before or after
 * its run. Sizes are checked after the calculation, since it may load modules that write into the
 * record. Reels, rows and lists count from 1.
 */
#include "common/Library/Settings.h"

#include <cmath>
#include <tuple>

#include "common/Library/AnimationScale.h"
#include "common/Library/CalculationTrace.h"
#include "common/Library/LowPanel.h"
#include "common/Library/SceneSettings.h"
#include "common/Library/SettingsCells.h"
#include "common/Library/Stage.h"
#include "common/Library/StageBackgrounds.h"
#include "core/Maybe.h"
#include "host/Host.h"

namespace rw {

Point StageScale::For(std::string_view stage) const {
    // A game has a handful of stages, most told apart by the lengths of their names: a walk compares fewer texts than the
    // tree's search.
    for (const auto& [name, scale] : stages)
        if (name == stage) return scale;
    // A stage without an entry of its own takes the single pair, and without that pair a scale of
    // 1 on both axes.
    return pair.value_or(Point{1, 1});
}

namespace {

// A source size of 0, as a layout without the item gives, would scale every draw without bound.
double ScaleTo(double size, double source, std::string_view field) {
    // The test is written as a negated "above" so that a source that is no number fails too: with
    // NaN a plain "source <= 0" would be false and let it through.
    if (!(source > 0)) Fail("the settings' {} is {}; a source size must be above 0", field, source);
    return size / source;
}

}  // namespace

// Writes the derived fields; the console lines mark the steps, as hosts and tools expect them.
namespace {

// Floors the whole distance to a row, not the single step, so rounding does not add up down the
// reel. With a step of 137.89 the third row lies at floor(275.78) = 275, where a floored step
// would give 274.
double RowStep(double step, const CellRules& rules) {
    return rules.wholeRowSteps ? std::floor(step) : step;
}

}  // namespace

// Gives each stage in backgroundDimensions its own scale and leaves the single pair alone; a stage
// without dimensions is then answered by the fallback in StageScale::For.
StageScale PerStageScale(const Settings& settings) {
    StageScale scale;
    // A background's source of no size would scale everything drawn over it past any number.
    for (const auto& [stage, size] : settings.backgroundDimensions)
        scale.stages[stage] = {ScaleTo(size.Width, size.SrcImageWidth, Cat(stage, " background's SrcImageWidth")),
                               ScaleTo(size.Height, size.SrcImageHeight, Cat(stage, " background's SrcImageHeight"))};
    return scale;
}

namespace {

// Yields either one scale per stage or one pair for all of them. In the second form the stages
// stay empty, so StageScale::For finds no name and answers with the pair whatever stage is asked
// for.
StageScale BackgroundScales(const Settings& self, const CellRules& rules) {
    StageScale scale;
    if (rules.perStageScale) {
        scale = PerStageScale(self);
    } else {
        // A game that supplies no one-pair background takes the main stage's.
        const BackgroundSize main =
            self.backgroundDimensions.contains("Main") ? self.backgroundDimensions.find("Main")->second : BackgroundSize{};
        // Each of the four values falls back to the main stage on its own, so a record may set
        // just backgroundWidth and still take the other three from "Main".
        scale.pair = Point{ScaleTo(self.backgroundWidth.value_or(main.Width), self.backgroundImageWidth.value_or(main.SrcImageWidth),
                                   "backgroundImageWidth"),
                           ScaleTo(self.backgroundHeight.value_or(main.Height), self.backgroundImageHeight.value_or(main.SrcImageHeight),
                                   "backgroundImageHeight")};
    }
    return scale;
}

}  // namespace

namespace {

// Rebuilds everything derived, so it can run again on the same record whenever sizes or reels
// change. It needs an entry in reelOffsets and at least one segment for each reel. The scales come
// first: a source size that ScaleTo refuses stops the work before the cell lists are cleared.
void Calculate(Settings& self, const List<int>& reels, const CellRules& rules, bool backgroundScales) {
    Game& game = self.game;
    const double W = self.symbolWidth, H = self.symbolHeight, dW = self.dividerWidth, dH = self.dividerHeight;
    // The trace is optional; a default one stands in when the record carries none, so the tests
    // below need no null check.
    const CalculationTrace* const traced = self.FindExt<CalculationTrace>();
    const CalculationTrace trace = traced ? *traced : CalculationTrace{};
    game.Print("Calculating settings...");
    if (trace.reelCounts) game.Print("There are {} reels", reels.size());
    // The shrink factor goes into the scale here and into the cell step below. Both must use the
    // same one, or the drawn symbols would no longer fill the distance between cells.
    self.horizontalSymbolScale = ScaleTo(W, self.symbolImageWidth, "symbolImageWidth") * rules.shrinkX;
    self.verticalSymbolScale = ScaleTo(H, self.symbolImageHeight, "symbolImageHeight") * rules.shrinkY;
    // The animation scales leave out the shrink factors, and keep their former values when the
    // rules do not ask for them.
    if (rules.animationScales) {
        self.horizontalAnimationScale = ScaleTo(W, self.symbolAnimationWidth, "symbolAnimationWidth");
        self.verticalAnimationScale = ScaleTo(H, self.symbolAnimationHeight, "symbolAnimationHeight");
    }

    // When the caller declines background scales, self.scale stays as it was, and the source sizes
    // of the backgrounds are never looked at.
    if (backgroundScales) self.scale = BackgroundScales(self, rules);

    // The loops below only append, so without clearing a second calculation would put its cells
    // behind those of the first.
    self.reel.clear();
    self.dividerX.clear();
    self.dividerY.clear();
    game.Print("Re-initializing tables...");

    game.Print("Recalculating reel X and Y offsets...");
    if (trace.reelCounts) {
        game.Print("There are {} reels", reels.size());
        for (int r = 1; r <= reels.size(); ++r) game.Print("Reel {} has {} segments", r, reels[r]);
    }
    // Only the cell shrinks: the divider's width and height are added at full size.
    const double stepX = W * rules.shrinkX, stepY = H * rules.shrinkY;
    int longest = 1;
    for (int r = 1; r <= reels.size(); ++r) {
        // The reference points into self.reel and is good for this round only, as the next
        // push_back may move the lists.
        List<CellPoint>& cells = self.reel.push_back({});
        // Two ways to lower a reel add up: half a cell for a reel in the lowered set, and a number
        // of cells from lowering. Both use the unshrunk height, so with a height of 168 a lowered
        // reel starts 84 further down.
        const double lowered = (rules.lowered.Contains(r) ? H / 2 : 0) + (rules.lowering.Has(r) ? rules.lowering[r] * H : 0);
        for (int s = 1; s <= reels[r]; ++s) {
            // With a start of (144, 85), cells of 224 by 168, dividers of 10 by 4 and no other
            // offset, reel 3 stands at x = 144 + 234 * 2 = 612, and its second row at y = 85 + 168
            // + 4 = 257. Only the y of a reel's offset counts here, and only the cell step is
            // floored by RowStep.
            cells.push_back({self.reelStripStart.x + (stepX + dW) * (r - 1),
                             self.reelStripStart.y + RowStep(stepY * (s - 1), rules) + self.reelOffsets[r].y + dH * (s - 1) + lowered});
            if (trace.cells) game.Print("DEBUG------------------{}; {}", W, dW);
        }
        // The longest reel sets how many divider rows are made below when the rules want one list
        // for all reels.
        longest = std::max(longest, reels[r]);
    }

    game.Print("Recalculating divider X and Y offsets...");
    for (int r = 1; r <= self.reel.size(); ++r) {
        if (trace.dividerRows) game.Print("r = {}", r);
        // A divider lies just left of its reel's first cell, so there is one before the first reel
        // too and none after the last.
        self.dividerX.push_back(self.reel[r][1].x - dW);
    }
    if (rules.reportReels || trace.reelsCalculated) game.Print("reels calculated");
    if (trace.dividerRows) game.Print("I'm here. longestReelLength is {}", longest);
    // The two forms of dividerY are indexed differently. Per cell it is one flat list, reel after
    // reel: reels of 3, 4, 4, 4 and 3 rows give 18 entries. Otherwise it has one entry per row, 4
    // for the same reels.
    if (rules.dividerPerCell) {
        for (const List<CellPoint>& cells : self.reel)
            for (const CellPoint& cell : cells) self.dividerY.push_back(cell.y - dH);
    } else {
        for (int s = 1; s <= longest; ++s) {
            if (trace.dividerRows) game.Print("on segment {}", s);
            // The reel named by dividerRowsReel must be as long as the longest one, since its
            // cells are read up to that row.
            self.dividerY.push_back(self.reel[rules.dividerRowsReel][s].y - dH);
        }
    }
    game.Print("====== Settings calculated! ======");
}

}  // namespace

void CalculateCells(Settings& self, const List<int>& reels, const CellRules& rules) {
    Calculate(self, reels, rules, true);
}

// For a record whose self.scale is set by other means, or whose backgrounds have no source size
// that ScaleTo would accept.
void CalculateCellsWithoutBackgroundScales(Settings& self, const List<int>& reels, const CellRules& rules) {
    Calculate(self, reels, rules, false);
}

namespace {

void CalculatePerStage(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {});
}

void CalculateOnePair(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, {.perStageScale = false, .reportReels = true});
}

// Takes the cell's shrink factors from the record, where MakeSettings puts them for the reduced
// geometry. With neither set both are 1, and the result equals that of CalculateOnePair.
void CalculateReduced(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels,
                   {.perStageScale = false,
                    .shrinkX = self.BonusStageSymbolWidth.value_or(1),
                    .shrinkY = self.BonusStageSymbolHeight.value_or(1),
                    .reportReels = true});
}

// Reels 1 and 5 have a row less, and sit half a cell lower to centre against the others.
const CellRules Cells34443{.perStageScale = false, .lowered = {1, 5}, .dividerRowsReel = 2};

// Divider rows are taken from reel 2, because reel 1 is a row short and starts half a cell lower.
void Calculate34443(Settings& self, const List<int>& reels) {
    CalculateCells(self, reels, Cells34443);
}

// About 0.895 and 0.890. The operands are doubles on purpose: 171 / 191 in whole numbers would be
// 0.
constexpr double ReducedWidth = 171.0 / 191.0, ReducedHeight = 137.0 / 154.0;

// Sets nothing but the place, so assigning the result to a panel point also replaces any layer,
// size or alignment it had.
PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// The meters, labels, texts and buttons of a panel; the geometries differ in a few points.
struct Panel {
    // The tables below fill these members by position, so a change of order here must be made in
    // every table too.
    Point credit, creditMeter, win, winMeter, bet, betMeter, totalSpins, spinsPlayed, left, center, right;
};

// A 16:10 screen is taller, and has the gauges, labels and information meter that 16:9 leaves out.
void PlacePanel(Settings& self, const Panel& panel, bool tall) {
    // Overwrites the panel points of the record whole, so adjustments such as PlaceLowPanel3x5
    // have to come after it.
    self.creditDisplay = At(panel.credit.x, panel.credit.y);
    self.creditMeter = At(panel.creditMeter.x, panel.creditMeter.y);
    self.winDisplay = At(panel.win.x, panel.win.y);
    self.winMeter = At(panel.winMeter.x, panel.winMeter.y);
    self.betDisplay = At(panel.bet.x, panel.bet.y);
    self.betMeter = At(panel.betMeter.x, panel.betMeter.y);
    self.totalSpins = At(panel.totalSpins.x, panel.totalSpins.y);
    self.spinsPlayed = At(panel.spinsPlayed.x, panel.spinsPlayed.y);
    self.spinsMeter = At(100, 10);
    self.messageArea = MessageAreas{At(panel.left.x, panel.left.y), At(panel.center.x, panel.center.y), At(panel.right.x, panel.right.y)};
    self.banner = PanelPoint{.x = 200, .y = 0, .z = 5};
    self.creditsSummary = PanelPoint{.x = 640, .y = 430, .z = 6};
    const double buttons = tall ? 819 : 690;
    self.doubleUpButton = PanelPoint{.x = 118, .y = buttons, .width = 100, .height = 81};
    self.gameOptionsButton = At(15, buttons);
    self.denomButton = At(tall ? 1334 : 1184, buttons);
    self.autoPlayButton = At(tall ? 1200 : 1080, buttons);
    // The points are emptied, not just skipped, so that nothing the record held before shows up on
    // the lower screen.
    if (!tall) {
        self.leftGauge = self.rightGauge = self.creditLabel = self.winLabel = self.betLabel = self.informationMeter = std::nullopt;
        return;
    }
    self.leftGauge = self.rightGauge = At(-100, 21);
    self.creditLabel = self.winLabel = self.betLabel = At(0, 0);
    self.informationMeter = At(1130, 677);
}

// The pairs follow Panel's order: text then meter for credit, win and bet, then the two spin
// counters, then the left, centre and right messages. Here the credit text is at (472, 837) and
// its meter at (380, 825).
const Panel Panel16x10{{472, 837}, {380, 825}, {722, 837}, {580, 825}, {962, 837}, {872, 825},
                       {255, 27},  {190, 27},  {95, 780},  {730, 780}, {1337, 780}};
const Panel Panel4x6{{472, 832}, {380, 820}, {712, 832}, {570, 820}, {943, 832}, {853, 820},
                     {248, 27},  {195, 27},  {75, 790},  {725, 790}, {1387, 790}};
const Panel Panel34443{{472, 835}, {380, 825}, {712, 835}, {570, 825}, {948, 835}, {853, 825},
                       {248, 27},  {195, 27},  {75, 750},  {720, 750}, {1327, 750}};
const Panel Panel16x9{{432, 706}, {340, 694}, {675, 706}, {535, 694}, {915, 706}, {825, 694},
                      {255, 27},  {190, 27},  {70, 660},  {660, 660}, {1300, 660}};

// The new record takes the place of the old one in the game at once, before it is filled.
// RunSettingsModule and LoadSettings rely on this to tell whether a module made a record.
Settings& NewRecord(Game& game) {
    game.Settings_Definition = game.Make<Settings>();
    return *game.Settings_Definition;
}

// Reads the scene-key style's items, each under the module's prefix and with its layer from the module's layer items.
class SceneReader {
public:
    // Keeps references to the host's scenes and to the names, so both must outlive the reader.
    // Construction fails when the host has no scenes.
    SceneReader(Game& game, const SceneNames& names) : scenes_(LayoutScenes(game)), names_(names) {}

    std::string Item(std::string_view item) const { return Cat(names_.prefix, item); }
    double X(std::string_view item, std::string_view key = "X") { return scenes_.GetSceneX(Item(item), key); }
    double Y(std::string_view item, std::string_view key = "Y") { return scenes_.GetSceneY(Item(item), key); }
    double Width(std::string_view item) { return scenes_.GetSceneWidth(Item(item), "WIDTH"); }
    double Height(std::string_view item) { return scenes_.GetSceneHeight(Item(item), "HEIGHT"); }
    int Int(std::string_view item, std::string_view key) { return scenes_.GetSceneInt(Item(item), key); }
    double Float(std::string_view item, std::string_view key) { return scenes_.GetSceneFloat(Item(item), key); }
    std::string String(std::string_view item, std::string_view key) { return scenes_.GetSceneString(Item(item), key); }

    enum class Group { Main, Bonus, Transition };
    // A layer as the style names it: "SymbolStatic" on LAYERS, or "SYMBOL_STATIC" on LAYERS, LAYERS.BONUS or LAYERS.TRANSITION.
    // The layer items are the layout's own, outside the items' prefix.
    int Layer(std::string_view named, std::string_view upper, Group group = Group::Main) {
        // The one flag switches both the section's spelling and the key. A bonus layer such as the
        // free games counter is "FREE_GAMES_COUNTER" under ".BONUS" in one style, and
        // "FreeGamesCounter" under ".Bonus" in the other.
        const bool up = names_.upperCaseLayers;
        const std::string_view bonus = up ? ".BONUS" : ".Bonus";
        // Only the upper-case style has a section for transitions. The other reads those layers
        // from the main section, where the keys themselves tell them apart.
        const std::string_view section = group == Group::Bonus ? bonus : group == Group::Transition && up ? ".TRANSITION" : "";
        return scenes_.GetSceneInt(Cat(names_.layers, section), up ? upper : named);
    }

    PanelPoint Point(std::string_view item, std::string_view x, std::string_view y, std::optional<int> z = {},
                     std::string_view alignment = {}) {
        // The layer is passed in as a number because many items share one; the alignment is read
        // only when its key is given, so items without one are not asked for it.
        PanelPoint point{.x = X(item, x), .y = Y(item, y), .z = z};
        if (!alignment.empty()) point.alignment = String(item, alignment);
        return point;
    }

    host::Scenes& scenes() { return scenes_; }

private:
    host::Scenes& scenes_;
    const SceneNames& names_;
};

}  // namespace

void Calculate34443PerStage(Settings& self, const List<int>& reels, std::optional<std::string_view>) {
    // Works on a copy, so the shared rules keep their single pair for Calculate34443.
    CellRules rules = Cells34443;
    rules.perStageScale = true;
    CalculateCells(self, reels, rules);
}

Settings& MakeSceneSettings(Game& game, const SceneNames& names) {
    return MakeSceneSettings(game, names, "BACKGROUND", "BEZEL");
}

// The reader is made before the record, so a host without scenes fails while the game still has
// its former record. Nothing is calculated here: the choice made at the end runs when the record
// is published.
Settings& MakeSceneSettings(Game& game, const SceneNames& names, std::string_view backgroundItem, std::string_view bezelItem) {
    SceneReader read(game, names);
    Settings& self = NewRecord(game);
    self.symbolWidth = read.Width("SYMBOL");
    self.symbolHeight = read.Height("SYMBOL");
    // Still image and animation share one size, so both of their scales come out the same unless
    // the calculation shrinks the symbol.
    self.symbolImageWidth = self.symbolAnimationWidth = read.Int("SYMBOL", "IMAGEWIDTH");
    self.symbolImageHeight = self.symbolAnimationHeight = read.Int("SYMBOL", "IMAGEHEIGHT");
    // Both stages use the one bezel. Just the drawn size is given here; the source size that
    // PerStageScale divides by is filled in separately, as SetBackgroundSources does.
    const BackgroundSize bezel{read.Width("GAME_BEZEL"), read.Height("GAME_BEZEL")};
    const Point bezelAt{read.X("GAME_BEZEL"), read.Y("GAME_BEZEL")};
    self.backgroundDimensions = {{"Main", bezel}, {"Bonus", bezel}};
    self.backgroundOffsets = {{{"Main", bezelAt}, {"Bonus", bezelAt}}};
    self.reelStripStart = {read.X("REELS_TOP_LEFT"), read.Y("REELS_TOP_LEFT")};
    self.dividerWidth = read.Width("DIVIDER");
    self.dividerHeight = read.Height("DIVIDER");

    ReadScenePanel(game, self, names, backgroundItem, bezelItem);
    // Must follow ReadScenePanel, which sets the background that is dereferenced here.
    self.backgroundX = self.background->x;
    self.backgroundY = self.background->y;
    self.totalWin = read.Point("TRANSITION", "OUTROFONT_X", "OUTROFONT_Y");
    self.symbolAnimationScale = {read.Float("SYMBOL_ANIM_SCALE", "X"), read.Float("SYMBOL_ANIM_SCALE", "Y")};
    self.winboxScale = Point{read.Float("WINBOXSCALE", "X"), read.Float("WINBOXSCALE", "Y")};
    self.postRollup = read.String("PRESENTATION", "POST_ROLL_UP");

    // Each symbol with an entry among the sprite or movie sizes gets the offsets of its entries.
    self.symbolOffsets.clear();
    // The member pointer says which offset a table fills, so one loop serves both. A symbol found
    // in just one table gets an entry whose other offset keeps its default. The tree is named in
    // the loop's header to keep it alive while its entries are walked.
    for (const auto& [tag, member] : {std::pair{"SPRITE_SIZES", &SymbolOffset::offset}, {"MOVIE_SIZES", &SymbolOffset::animationOffset}})
        for (const Tree sizes = read.scenes().GetTagAsTable(read.Item(tag)); const Tree::Entry& entry : sizes.Entries()) {
            // This name goes through the reader, which adds the prefix; the table itself is asked
            // of the scenes directly and so needs Item() around its tag.
            const std::string item = Cat(tag, ".", entry.key);
            self.symbolOffsets[entry.key].*member = Point{read.Float(item, "XOFFSET"), read.Float(item, "YOFFSET")};
        }
    self.CalculateSettings = CalculatePerStage;
    return self;
}

// Leaves the gauges, the credit, win and bet labels, the information meter, the buttons and the
// credits summary untouched, as this style has no items for them. DropSceneKeyAbsentees empties
// exactly those.
void ReadScenePanel(Game& game, Settings& self, const SceneNames& names, std::string_view backgroundItem, std::string_view bezelItem) {
    SceneReader read(game, names);
    using Group = SceneReader::Group;
    self.background = read.Point(backgroundItem, "X", "Y", read.Layer("Background", "BACKGROUND"));
    self.bezel = read.Point(bezelItem, "X", "Y", read.Layer("Bezel", "BEZEL"));
    self.reelTexture = read.Point("REEL_TEXTURE", "X", "Y", read.Layer("ReelTexture", "REEL_TEXTURE"));
    self.banner = read.Point("BANNERS", "X", "Y", read.Layer("Banners", "BANNER"));
    self.coinPrompt = read.Point("COINPROMPT", "X", "Y", read.Layer("CoinPrompt", "COINPROMPT"));
    // In the upper-case style the ways into and out of the bonus share the layer "MOVIE"; the
    // other style gives each its own.
    self.transitionOffset = read.Point("BACKGROUND", "X", "Y", read.Layer("TransitionIntoBonus", "MOVIE", Group::Transition));
    self.introFont = read.Point("TRANSITION", "INTROFONT_X", "INTROFONT_Y", read.Layer("TransitionIntoBonus", "MOVIE", Group::Transition),
                                "INTRO_ALIGNMENT");
    self.outroFont = read.Point("TRANSITION", "OUTROFONT_X", "OUTROFONT_Y", read.Layer("TransitionFromBonus", "MOVIE", Group::Transition),
                                "OUTRO_ALIGNMENT");

    const int systemText = read.Layer("SystemText", "SYSTEM_TEXT");
    self.messageArea = MessageAreas{read.Point("MESSAGE.LEFT", "X", "Y", systemText, "ALIGNMENT"),
                                    read.Point("MESSAGE.CENTER", "X", "Y", systemText, "ALIGNMENT"),
                                    read.Point("MESSAGE.RIGHT", "X", "Y", systemText, "ALIGNMENT")};
    const int meters = read.Layer("MeterPanel", "METER_PANEL");
    // One METER item holds two places: the FONT keys go to the display with its alignment, and the
    // LABEL keys to the meter without one.
    self.creditDisplay = read.Point("METER.CREDIT", "FONTX", "FONTY", meters, "ALIGNMENT");
    self.winDisplay = read.Point("METER.WIN", "FONTX", "FONTY", meters, "ALIGNMENT");
    self.betDisplay = read.Point("METER.BET", "FONTX", "FONTY", meters, "ALIGNMENT");
    self.creditMeter = read.Point("METER.CREDIT", "LABELX", "LABELY", meters);
    self.winMeter = read.Point("METER.WIN", "LABELX", "LABELY", meters);
    self.betMeter = read.Point("METER.BET", "LABELX", "LABELY", meters);
    const int counter = read.Layer("FreeGamesCounter", "FREE_GAMES_COUNTER", Group::Bonus);
    self.totalSpins = read.Point("BONUSSPINMETER.TOTALSPINS", "X", "Y", counter, "ALIGNMENT");
    self.spinsPlayed = read.Point("BONUSSPINMETER.SPINPLAYED", "X", "Y", counter, "ALIGNMENT");
    self.spinsMeter = read.Point("BONUSSPINMETER.LABEL", "X", "Y", counter);
    const int retrigger = read.Layer("RetriggerMovie", "RETRIGGER_MOVIE", Group::Bonus);
    self.retrigger = read.Point("RETRIGGER", "OFFSET_X", "OFFSET_Y", retrigger);
    self.retriggerFont = read.Point("RETRIGGER.FONT", "X", "Y", retrigger, "ALIGNMENT");
    self.retriggerLimitFont = read.Point("RETRIGGER.LIMIT_FONT", "X", "Y", retrigger, "ALIGNMENT");
    self.retriggerCapFont = read.Point("RETRIGGER.CAP_FONT", "X", "Y", retrigger, "ALIGNMENT");

    self.symbolStatic = read.Layer("SymbolStatic", "SYMBOL_STATIC");
    self.symbolAnimation = read.Layer("SymbolAnimation", "SYMBOL_ANIMATION");
    self.stackAnimation = read.Layer("StackAnimation", "STACK_ANIMATION");
    self.reelTextureRect = read.Layer("ReelTextureRect", "REEL_TEXTURE_RECT");
    self.reelFade = read.Layer("ReelFade", "REEL_FADE");
    self.winBox = read.Layer("WinBox", "WIN_BOX");
}

Settings& MakeSettings(Game& game, Geometry geometry) {
    host::Scenes& scenes = LayoutScenes(game);
    Settings& self = NewRecord(game);

    // A geometry may be in neither group: k34443 takes its cell size from the constants below, but
    // still reads its dividers from the layout.
    const bool wide = geometry == Geometry::k16x9_4x5 || geometry == Geometry::k16x9_4x5B;
    const bool fromLayout = geometry == Geometry::k16x10_3x5 || geometry == Geometry::k16x10_4x5 || geometry == Geometry::k16x10_4x6;
    if (wide) self.screen = {1366, 768};
    if (fromLayout) {
        self.symbolWidth = scenes.GetSceneWidth("SYMBOL", "WIDTH");
        self.symbolHeight = scenes.GetSceneHeight("SYMBOL", "HEIGHT");
    } else {
        self.symbolWidth = wide ? 232 : 224;
        self.symbolHeight = wide ? 155 : 168;
    }
    if (geometry == Geometry::k16x10_4x5) self.symbolAnimationHeight = 168;
    if (geometry == Geometry::k16x10_4x6) self.symbolAnimationWidth = 192, self.symbolAnimationHeight = 166;

    // The geometries with a cell size from the layout use the main bezel for the bonus stage as
    // well; the others have a bezel item for it.
    BezelBackgrounds(self, fromLayout ? "GAME_BEZEL" : "BONUS_BEZEL");
    self.backgroundClipping = wide;

    switch (geometry) {
        case Geometry::k16x10_4x6:
            self.reelStripStart = {120, 85};
            break;
        case Geometry::k16x9_4x5:
            self.reelStripStart = {82, 15};
            break;
        // Keeps the centre and the bottom edge of the full-size block of 5 x 4 cells.
        case Geometry::k16x9_4x5B:
            // Half of the width that five columns lose goes to the left, and all the height that
            // four rows lose goes above. The start moves by 60.7 and 68.4, from (82, 15) to about
            // (142.7, 83.4).
            self.reelStripStart = {82 + (1 - ReducedWidth) * 232 * 5 / 2, 15 + (1 - ReducedHeight) * 155 * 4};
            // CheckLayoutSizes measures against this screen, so its limits shrink along to about
            // 1223 by 683.
            self.screen = {1366 * ReducedWidth, 768 * ReducedHeight};
            self.BonusStageSymbolWidth = ReducedWidth;
            self.BonusStageSymbolHeight = ReducedHeight;
            break;
        case Geometry::k34443:
            self.reelStripStart = {144, 85};
            break;
        default:
            self.reelStripStart = {scenes.GetSceneX("REELS_TOP_LEFT", "X"), scenes.GetSceneY("REELS_TOP_LEFT", "Y")};
    }
    if (geometry == Geometry::k16x9_4x5) self.bonusReelStripStart = Point{82 + (1 - ReducedWidth) * 5 / 2, 15 + (1 - ReducedHeight) * 4};
    self.dividerWidth = scenes.GetSceneWidth("DIVIDER", "WIDTH");
    self.dividerHeight = scenes.GetSceneHeight("DIVIDER", "HEIGHT");
    // Calculate looks up an offset for every reel, so the sixth reel needs an entry of its own.
    if (geometry == Geometry::k16x10_4x6) self.reelOffsets = List<Point>::Filled(6);

    if (geometry == Geometry::k16x10_4x5) {
        self.animationsLayout = true;
        self.symbolAnimationScale = ScenePoint(scenes, "SYMBOL_ANIM_SCALE");
    } else {
        self.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    }
    if (geometry == Geometry::k34443) self.symbolOffsets.clear();
    if (geometry == Geometry::k16x10_4x6) self.groupedPaylines.reset();

    PlacePanelOf(self, geometry);
    const auto respinPoint = [&scenes](std::string_view tag) -> std::optional<PanelPoint> {
        // A tag without entries gives no point at all, so an item the layout lacks differs from
        // one placed at (0, 0).
        if (scenes.GetTagAsTable(tag).Entries().empty()) return std::nullopt;
        return PanelPoint{.x = scenes.GetSceneX(tag, "X"), .y = scenes.GetSceneY(tag, "Y"), .z = scenes.GetSceneInt(tag, "Z")};
    };
    self.respinPosition = respinPoint("RESPIN_POSITION");
    self.respinPulse = respinPoint("RESPIN_PULSE");
    self.respinBanner = respinPoint("RESPIN_BANNER");
    self.respinFont = respinPoint("RESPIN_FONT");

    // The calculation has to match what was set above: CalculateReduced depends on the shrink
    // factors, and Calculate34443 on five reels with shorter outer ones.
    switch (geometry) {
        case Geometry::k16x9_4x5:
            self.CalculateSettings = CalculateOnePair;
            break;
        case Geometry::k16x9_4x5B:
            self.CalculateSettings = CalculateReduced;
            break;
        case Geometry::k34443:
            self.CalculateSettings = Calculate34443;
            break;
        default:
            self.CalculateSettings = CalculatePerStage;
    }
    return self;
}

// Assigning the two sizes resets the source sizes of both stages, so SetBackgroundSources has to
// be called after this. Dimensions of other stages stay, while all former offsets are dropped.
void BezelBackgrounds(Settings& settings, std::string_view bonusTag, std::string_view mainTag) {
    host::Scenes& scenes = LayoutScenes(settings.game);
    settings.backgroundDimensions["Main"] = {scenes.GetSceneWidth(mainTag, "WIDTH"), scenes.GetSceneHeight(mainTag, "HEIGHT")};
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth(bonusTag, "WIDTH"), scenes.GetSceneHeight(bonusTag, "HEIGHT")};
    settings.backgroundOffsets.emplace();
    (*settings.backgroundOffsets)["Main"] = {scenes.GetSceneX(mainTag, "X"), scenes.GetSceneY(mainTag, "Y")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX(bonusTag, "X"), scenes.GetSceneY(bonusTag, "Y")};
}

// Reaches only the stages already listed; one added later has to get its source size itself.
void SetBackgroundSources(Settings& settings, Size source) {
    for (auto& [stage, background] : settings.backgroundDimensions) {
        background.SrcImageWidth = source.width;
        background.SrcImageHeight = source.height;
    }
}

// Empties the whole panel, including the banner, the credits summary and the messages, which
// DropMeterPanel leaves in place.
void DropPanelPoints(Settings& settings) {
    for (Maybe<PanelPoint>* point :
         {&settings.leftGauge,     &settings.rightGauge,       &settings.creditDisplay,     &settings.creditMeter, &settings.creditLabel,
          &settings.winDisplay,    &settings.winMeter,         &settings.winLabel,          &settings.betDisplay,  &settings.betMeter,
          &settings.betLabel,      &settings.informationMeter, &settings.totalSpins,        &settings.spinsPlayed, &settings.spinsMeter,
          &settings.banner,        &settings.doubleUpButton,   &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton,
          &settings.creditsSummary})
        point->reset();
    settings.messageArea.reset();
}

void PlacePanelOf(Settings& settings, Geometry geometry) {
    switch (geometry) {
        case Geometry::k16x10_4x6:
            PlacePanel(settings, Panel4x6, true);
            break;
        case Geometry::k34443:
            PlacePanel(settings, Panel34443, true);
            break;
        case Geometry::k16x9_4x5:
        case Geometry::k16x9_4x5B:
            PlacePanel(settings, Panel16x9, false);
            break;
        default:
            PlacePanel(settings, Panel16x10, true);
    }
}

void PlaceLowPanel3x5(Settings& settings) {
    settings.creditDisplay = At(412, 812), settings.creditMeter = At(320, 800);
    settings.winDisplay = At(712, 812), settings.winMeter = At(570, 800);
    settings.betDisplay = At(978, 812), settings.betMeter = At(888, 800);
    settings.totalSpins = At(248, 27), settings.spinsPlayed = At(195, 27);
    settings.messageArea = MessageAreas{At(75, 750), At(660, 750), At(1287, 750)};
    settings.doubleUpButton = At(118, 819);
    // Moves the button sideways only, keeping its height on the screen, and does not bring it back
    // if it was dropped.
    if (settings.denomButton) settings.denomButton->x = 1304;
}

void DropMeterPanel(Settings& settings) {
    for (Maybe<PanelPoint>* point :
         {&settings.leftGauge, &settings.rightGauge, &settings.creditDisplay, &settings.creditMeter, &settings.creditLabel,
          &settings.winDisplay, &settings.winMeter, &settings.winLabel, &settings.betDisplay, &settings.betMeter, &settings.betLabel,
          &settings.informationMeter, &settings.totalSpins, &settings.spinsPlayed, &settings.spinsMeter, &settings.doubleUpButton,
          &settings.gameOptionsButton, &settings.denomButton, &settings.autoPlayButton})
        point->reset();
}

void DropSceneKeyAbsentees(Settings& settings) {
    for (Maybe<PanelPoint>* point : {&settings.leftGauge, &settings.rightGauge, &settings.creditLabel, &settings.winLabel,
                                     &settings.betLabel, &settings.informationMeter, &settings.doubleUpButton, &settings.gameOptionsButton,
                                     &settings.denomButton, &settings.autoPlayButton, &settings.creditsSummary})
        point->reset();
}

void CompleteReelOffsets(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName) {
    while (self.reelOffsets.size() < reels.size()) self.reelOffsets.push_back({});
    // The missing offsets must be in place before the calculation looks them up by reel. Three
    // offsets for five reels grow by two default ones; those already there keep their values.
    previous(self, reels, stageName);
}

void AnimateAtSymbolScale(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                          std::optional<std::string_view> stageName) {
    // Runs first because the symbol scales copied below are its results. The copy includes any
    // shrink factor, which the calculated animation scales leave out.
    previous(self, reels, stageName);
    self.horizontalAnimationScale = self.horizontalSymbolScale;
    self.verticalAnimationScale = self.verticalSymbolScale;
}

void ThenLegacyPanel(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName) {
    // The module is loaded last, so what it writes into the record stands over the calculated
    // values.
    previous(self, reels, stageName);
    self.game.Print("load legacy file");
    self.game.Load("Platform/Prototype/LegacySettings");
}

host::Scenes& LayoutScenes(Game& game) {
    return Require(game.host.scenes, "the host's layout scenes");
}

// Stores the point as two separate keys: "banner" becomes "banner.x" and "banner.y".
void SetPointKey(Settings& settings, std::string_view key, Point point) {
    settings.Keys.Set(Cat(key, ".x"), point.x);
    settings.Keys.Set(Cat(key, ".y"), point.y);
}

// The host numbers reels from 1, as the lists do, so entry r of the result is the row count of
// reel r.
List<int> SegmentCounts(Game& game, std::string_view stage) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    List<int> counts;
    const int reels = evaluator.GetReelCount(stage);
    for (int r = 1; r <= reels; ++r) counts.push_back(evaluator.GetSegmentCount(stage, r));
    return counts;
}

namespace {

void FailSize(const Settings& settings, std::string_view what, double size, std::string_view key) {
    Fail("the {} is {} (layout {}): it needs a size that the {} by {} screen can hold", what, size, key, settings.screen.width,
         settings.screen.height);
}

}  // namespace

// A divider may be 0, or negative so that cells overlap, but no larger than the screen either way:
// with a width of 1366, -10 passes and 1400 fails. NaN needs the finite test, since it is never
// greater than anything.
void CheckDividers(const Settings& settings, double width, double height, std::string_view key) {
    for (const auto& [axis, size, screen] : {std::tuple{"WIDTH", width, settings.screen.width}, {"HEIGHT", height, settings.screen.height}})
        if (!std::isfinite(size) || std::abs(size) > screen)
            FailSize(settings, Cat("divider's ", ToLower(axis)), size, Cat(key, ".", axis));
}

// Every symbol's place and scale is reckoned from the cell and the dividers: a size of no number, a cell of none, or one
// too large for any screen to hold leaves them without a number.
void CheckLayoutSizes(const Settings& settings) {
    // Stricter than for dividers: a cell must be above 0. One exactly as large as the screen still
    // passes.
    for (const auto& [key, size, screen] :
         {std::tuple{"WIDTH", settings.symbolWidth, settings.screen.width}, {"HEIGHT", settings.symbolHeight, settings.screen.height}})
        if (!std::isfinite(size) || size <= 0 || size > screen)
            FailSize(settings, Cat("symbol cell's ", ToLower(key)), size, Cat("SYMBOL.", key));
    CheckDividers(settings, settings.dividerWidth, settings.dividerHeight, "DIVIDER");
    // Every cell is placed from the reels' corner: one of no number, or beyond any screen, puts the reels where none can see them.
    for (const auto& [axis, place, screen] :
         {std::tuple{"X", settings.reelStripStart.x, settings.screen.width}, {"Y", settings.reelStripStart.y, settings.screen.height}})
        if (!std::isfinite(place) || std::abs(place) > screen)
            Fail("the reels' top left corner has the {} {} (layout REELS_TOP_LEFT.{}): it needs a place on the {} by {} screen",
                 ToLower(axis), place, axis, settings.screen.width, settings.screen.height);
}

void PublishSettings(Game& game, std::string_view stage) {
    // The bonus stage uses its own record if one was loaded and shares the main one otherwise; any
    // other stage name takes the main record.
    const Ref<Settings> own = stage == "Bonus" ? game.BonusSettings_Definition : nullptr;
    const Ref<Settings>& record = own ? own : game.Settings_Definition;
    // Published first: a calculation may load modules that write into the record as Settings2.
    Require(record.get(), "Settings_Definition");
    game.Settings2 = record;
    record->CalculateSettings(SegmentCounts(game, stage), stage);
    // Checked last, because the calculation may have loaded a module that changed the sizes.
    CheckLayoutSizes(*record);
}

// Runs a settings module with its console lines held back: whether the package path comes first is the record's to say, and
// the record is made as the module runs.
void RunSettingsModule(Game& game, std::string_view module) {
    std::vector<std::string> held;
    const auto print = game.print.Get();
    // The replacement writes into a local list, so the former print must be back before this
    // function returns, whichever way it ends.
    game.print = BodyOf<&Game::print>::Capturing([&held](Game&, std::string_view line) { held.emplace_back(line); });
    // Holding the old record keeps it alive, so a new one cannot get the same address and be taken
    // for it.
    const Ref<Settings> before = game.Settings_Definition;
    const auto release = [&] {
        game.print = print;
        // The path is printed only for a record made during this run, and through the restored
        // print, so it comes ahead of the held lines.
        const Ref<Settings>& record = game.Settings_Definition;
        if (record && record != before && record->printsPackagePath)
            game.Print("Package path: {}", game.host.control ? game.host.control->GetSubDirectory() : std::string());
        for (const std::string& line : held) game.print(line);
    };
    try {
        game.Load(module);
    } catch (...) {
        // A module that fails still gets its lines printed, which show how far it came, and the
        // game gets its print back before the error goes on.
        release();
        throw;
    }
    // True when the published record is still the current one, meaning the module ran without
    // making a new one. On a first load nothing is published yet, so it is false.
    game.RELOADING_SETTINGS = game.Settings2 && game.Settings2 == game.Settings_Definition;
    release();
}

void LoadSettings(Game& game, std::string_view module, std::string_view bonusModule) {
    RunSettingsModule(game, module);
    // Keeps the main record alive while the bonus module puts its own in the same place.
    const Ref<Settings> main = game.Settings_Definition;
    if (!main) Fail("the settings module \"{}\" made no Settings_Definition", module);
    if (!bonusModule.empty()) {
        RunSettingsModule(game, bonusModule);
        // A bonus module that makes no record would leave the main one here, and both stages would
        // then share it unnoticed.
        if (game.Settings_Definition == main) Fail("the bonus settings module \"{}\" made no record of its own", bonusModule);
        // Moves the bonus record to its own place and puts the main one back in a single step, so
        // that publishing finds the main record again.
        game.BonusSettings_Definition = std::exchange(game.Settings_Definition, main);
    }
    game.Print("Settings loaded");
    PublishSettings(game);
}

}  // namespace rw
