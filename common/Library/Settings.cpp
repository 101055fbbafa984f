#include "common/Library/Settings.h"

#include "common/Library/Stage.h"
#include "host/Host.h"

namespace rw {

Point StageScale::For(std::string_view stage) const {
    const auto found = stages.find(stage);
    if (found != stages.end()) return found->second;
    return pair.value_or(Point{1, 1});
}

namespace {

// How a geometry turns its inputs into cells and scales.
struct Rules {
    bool perStageScale = true;
    // The cell spacing and the symbol scales shrink by these.
    double shrinkX = 1, shrinkY = 1;
    // Reels lowered by half a cell, and the reel whose rows give the divider rows.
    List<int> lowered;
    int dividerRowsReel = 1;
    bool reportReels = false;
};

// Writes the derived fields; the console lines mark the steps, as hosts and tools expect them.
void Calculate(Settings& self, const List<int>& reels, const Rules& rules) {
    Game& game = self.game;
    const double W = self.symbolWidth, H = self.symbolHeight, dW = self.dividerWidth, dH = self.dividerHeight;
    game.Print("Calculating settings...");
    self.horizontalSymbolScale = W / self.symbolImageWidth * rules.shrinkX;
    self.verticalSymbolScale = H / self.symbolImageHeight * rules.shrinkY;
    self.horizontalAnimationScale = W / self.symbolAnimationWidth;
    self.verticalAnimationScale = H / self.symbolAnimationHeight;

    StageScale scale;
    if (rules.perStageScale) {
        for (const auto& [stage, size] : self.backgroundDimensions)
            scale.stages[stage] = {size.Width / size.SrcImageWidth, size.Height / size.SrcImageHeight};
    } else {
        // A game that supplies no one-pair background takes the main stage's.
        const BackgroundSize main =
            self.backgroundDimensions.contains("Main") ? self.backgroundDimensions.find("Main")->second : BackgroundSize{};
        scale.pair = Point{self.backgroundWidth.value_or(main.Width) / self.backgroundImageWidth.value_or(main.SrcImageWidth),
                           self.backgroundHeight.value_or(main.Height) / self.backgroundImageHeight.value_or(main.SrcImageHeight)};
    }
    self.scale = scale;

    self.reel.clear();
    self.dividerX.clear();
    self.dividerY.clear();
    game.Print("Re-initializing tables...");

    game.Print("Recalculating reel X and Y offsets...");
    const double stepX = W * rules.shrinkX, stepY = H * rules.shrinkY;
    int longest = 1;
    for (int r = 1; r <= reels.size(); ++r) {
        List<CellPoint>& cells = self.reel.push_back({});
        const double lowered = rules.lowered.Contains(r) ? H / 2 : 0;
        for (int s = 1; s <= reels[r]; ++s)
            cells.push_back({self.reelStripStart.x + (stepX + dW) * (r - 1),
                             self.reelStripStart.y + stepY * (s - 1) + self.reelOffsets[r].y + dH * (s - 1) + lowered});
        longest = std::max(longest, reels[r]);
    }

    game.Print("Recalculating divider X and Y offsets...");
    for (const List<CellPoint>& cells : self.reel) self.dividerX.push_back(cells[1].x - dW);
    if (rules.reportReels) game.Print("reels calculated");
    for (int s = 1; s <= longest; ++s) self.dividerY.push_back(self.reel[rules.dividerRowsReel][s].y - dH);
    game.Print("====== Settings calculated! ======");
}

void CalculatePerStage(Settings& self, const List<int>& reels) {
    Calculate(self, reels, {});
}

void CalculateOnePair(Settings& self, const List<int>& reels) {
    Calculate(self, reels, {.perStageScale = false, .reportReels = true});
}

void CalculateReduced(Settings& self, const List<int>& reels) {
    Calculate(self, reels,
              {.perStageScale = false,
               .shrinkX = self.BonusStageSymbolWidth.value_or(1),
               .shrinkY = self.BonusStageSymbolHeight.value_or(1),
               .reportReels = true});
}

// Reels 1 and 5 have a row less, and sit half a cell lower to centre against the others.
void Calculate34443(Settings& self, const List<int>& reels) {
    Calculate(self, reels, {.perStageScale = false, .lowered = {1, 5}, .dividerRowsReel = 2});
}

constexpr double ReducedWidth = 171.0 / 191.0, ReducedHeight = 137.0 / 154.0;

PanelPoint At(double x, double y) {
    return {.x = x, .y = y};
}

// The meters, labels, texts and buttons of the 16:10 and 3-4-4-4-3 panels, which differ in a few points.
struct Panel {
    Point credit, creditMeter, win, winMeter, bet, betMeter, totalSpins, spinsPlayed, left, center, right;
};

void PlacePanel(Settings& self, const Panel& panel, bool wide) {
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
    const double buttons = wide ? 819 : 690;
    self.doubleUpButton = PanelPoint{.x = 118, .y = buttons, .width = 100, .height = 81};
    self.gameOptionsButton = At(15, buttons);
    self.denomButton = At(wide ? 1334 : 1184, buttons);
    self.autoPlayButton = At(wide ? 1200 : 1080, buttons);
    if (!wide) return;
    self.leftGauge = self.rightGauge = At(-100, 21);
    self.creditLabel = self.winLabel = self.betLabel = At(0, 0);
    self.informationMeter = At(1130, 677);
}

const Panel Panel16x10{{472, 837}, {380, 825}, {722, 837}, {580, 825}, {962, 837}, {872, 825},
                       {255, 27},  {190, 27},  {95, 780},  {730, 780}, {1337, 780}};
const Panel Panel4x6{{472, 832}, {380, 820}, {712, 832}, {570, 820}, {943, 832}, {853, 820},
                     {248, 27},  {195, 27},  {75, 790},  {725, 790}, {1387, 790}};
const Panel Panel34443{{472, 835}, {380, 825}, {712, 835}, {570, 825}, {948, 835}, {853, 825},
                       {248, 27},  {195, 27},  {75, 750},  {720, 750}, {1327, 750}};
const Panel Panel16x9{{432, 706}, {340, 694}, {675, 706}, {535, 694}, {915, 706}, {825, 694},
                      {255, 27},  {190, 27},  {70, 660},  {660, 660}, {1300, 660}};

}  // namespace

Settings& MakeSettings(Game& game, Geometry geometry) {
    host::Scenes& scenes = Require(game.host.scenes, "the host's layout scenes");
    game.Print("Package path: {}", game.host.control ? game.host.control->GetSubDirectory() : std::string());
    game.Settings_Definition = game.Make<Settings>();
    Settings& self = *game.Settings_Definition;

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
    if (geometry == Geometry::k16x10_4x5 || geometry == Geometry::k34443) self.symbolAnimationHeight = 168;
    if (geometry == Geometry::k16x10_4x6) self.symbolAnimationWidth = 192, self.symbolAnimationHeight = 166;

    const std::string_view bonusBezel = fromLayout ? "GAME_BEZEL" : "BONUS_BEZEL";
    self.backgroundDimensions["Main"] = {scenes.GetSceneWidth("GAME_BEZEL", "WIDTH"), scenes.GetSceneHeight("GAME_BEZEL", "HEIGHT")};
    self.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth(bonusBezel, "WIDTH"), scenes.GetSceneHeight(bonusBezel, "HEIGHT")};
    self.backgroundOffsets.emplace();
    (*self.backgroundOffsets)["Main"] = {scenes.GetSceneX("GAME_BEZEL", "X"), scenes.GetSceneY("GAME_BEZEL", "Y")};
    (*self.backgroundOffsets)["Bonus"] = {scenes.GetSceneX(bonusBezel, "X"), scenes.GetSceneY(bonusBezel, "Y")};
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
            self.reelStripStart = {82 + (1 - ReducedWidth) * 232 * 5 / 2, 15 + (1 - ReducedHeight) * 155 * 4};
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
    if (geometry == Geometry::k16x10_4x6) self.reelOffsets = List<Point>::Filled(6);

    if (geometry == Geometry::k16x10_4x5) {
        self.animationsLayout = true;
        self.symbolAnimationScale = {scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneFloat("SYMBOL_ANIM_SCALE", "Y")};
    } else {
        self.symbolAnimationScale = {scenes.GetSceneX("SYMBOL_ANIM_SCALE", "X"), scenes.GetSceneY("SYMBOL_ANIM_SCALE", "Y")};
    }
    if (geometry == Geometry::k34443) self.symbolOffsets.clear();
    if (geometry == Geometry::k16x10_4x6) self.groupedPaylines.reset();

    switch (geometry) {
        case Geometry::k16x10_4x6:
            PlacePanel(self, Panel4x6, true);
            break;
        case Geometry::k34443:
            PlacePanel(self, Panel34443, true);
            break;
        case Geometry::k16x9_4x5:
        case Geometry::k16x9_4x5B:
            PlacePanel(self, Panel16x9, false);
            break;
        default:
            PlacePanel(self, Panel16x10, true);
    }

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

List<int> SegmentCounts(Game& game, std::string_view stage) {
    host::Evaluator& evaluator = Require(game.host.evaluator, "the host's evaluator");
    List<int> counts;
    const int reels = evaluator.GetReelCount(stage);
    for (int r = 1; r <= reels; ++r) counts.push_back(evaluator.GetSegmentCount(stage, r));
    return counts;
}

void PublishSettings(Game& game, std::string_view stage) {
    Settings& settings = Require(game.Settings_Definition.get(), "Settings_Definition");
    settings.CalculateSettings(SegmentCounts(game, stage), stage);
    game.Settings2 = game.Settings_Definition;
}

void LoadSettings(Game& game, std::string_view module) {
    game.Load(module);
    if (!game.Settings_Definition) Fail("the settings module \"{}\" made no Settings_Definition", module);
    game.Print("Settings loaded");
    PublishSettings(game);
}

}  // namespace rw
