#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "core/Maybe.h"
#include "host/Scenes.h"

namespace rw {

struct Size {
    double width = 0, height = 0;
};

// A stage's background: its size on screen and the size of its source image.
struct BackgroundSize {
    double Width = 0, Height = 0, SrcImageWidth = 1024, SrcImageHeight = 768;
};

// Where a meter, label, text or button sits; the optional members only where its readers take them.
struct PanelPoint {
    double x = 0, y = 0;
    Maybe<int> z;
    Maybe<double> width, height;
    Maybe<std::string> alignment;
};

struct MessageAreas {
    PanelPoint left, center, right;
};

// The top-left corner of a reel cell; `height` where rows differ in height.
struct CellPoint {
    double x = 0, y = 0;
    Maybe<double> height;
};

// Moves one symbol's static image, and its movies besides `symbolAnimationOffset`.
struct SymbolOffset {
    Maybe<Point> offset, animationOffset;
};

// The background scale: one pair for all stages, or an entry per stage name.
struct StageScale {
    Maybe<Point> pair;
    std::map<std::string, Point, std::less<>> stages;

    // The stage's entry, else the pair, else 1 x 1.
    Point For(std::string_view stage) const;
};

// `Settings_Definition`, which becomes `Settings2` once published: the screen and reel geometry of a game.
// A settings module starts from a template (MakeSettings) and states its differences; `Keys` holds a game's own keys,
// such as "B1ImageWidth". The defaults are those of the common template.
struct Settings : Kind<Settings> {
    using Kind::Kind;

    // Rebuilds the derived fields from the others, for these segment counts per reel; a stage name for layers that place
    // the bonus reels elsewhere.
    HOOK(CalculateSettings, void(const List<int>& reels, std::optional<std::string_view> stageName));

    Size screen{1440, 900};

    double symbolWidth = 0, symbolHeight = 0;
    double symbolImageWidth = 256, symbolImageHeight = 256;
    double symbolAnimationWidth = 224, symbolAnimationHeight = 224;

    std::map<std::string, BackgroundSize, std::less<>> backgroundDimensions;
    Maybe<std::map<std::string, Point, std::less<>>> backgroundOffsets;
    // The one-pair form, which the one-pair scale is taken from.
    Maybe<double> backgroundWidth, backgroundHeight, backgroundImageWidth, backgroundImageHeight;
    bool backgroundClipping = false;

    Point reelStripStart;
    Maybe<Point> bonusReelStripStart;
    double dividerWidth = 0, dividerHeight = 0;
    // One per reel: `y` lowers every cell of the reel. Bounds the reels that can be placed.
    List<Point> reelOffsets = List<Point>::Filled(5);

    Point symbolAnimationOffset;
    std::map<std::string, SymbolOffset, std::less<>> symbolOffsets{{"B1", {Point{}, Point{}}}};
    bool animationsShouldScale = true;
    bool animationsLayout = false;
    Point symbolAnimationScale{1, 1};
    bool animationsLoop = false;
    // Whether loading the settings module writes "Package path: " and the module search path first; some games leave it out.
    bool printsPackagePath = true;

    PanelPoint transitionOffset{-100, -100};
    double horizontalTransitionScale = 1, verticalTransitionScale = 1;

    int blankSymbol = 99;
    double howManyTimesTheBetYouMustWinToTriggerAnimation = 1;
    Maybe<bool> groupedPaylines = false;

    Maybe<PanelPoint> leftGauge, rightGauge;
    Maybe<PanelPoint> creditDisplay, creditMeter, creditLabel;
    Maybe<PanelPoint> winDisplay, winMeter, winLabel;
    Maybe<PanelPoint> betDisplay, betMeter, betLabel;
    Maybe<PanelPoint> informationMeter;
    Maybe<PanelPoint> totalSpins, spinsPlayed, spinsMeter;
    Maybe<MessageAreas> messageArea;
    Maybe<PanelPoint> banner;
    Maybe<PanelPoint> doubleUpButton, gameOptionsButton, denomButton, autoPlayButton;
    Maybe<PanelPoint> creditsSummary;

    // Fields of later settings modules that common code reads when present.
    Maybe<PanelPoint> background, bezel, reelTexture, coinPrompt;
    Maybe<PanelPoint> retriggerFont, retriggerLimitFont, retriggerCapFont;
    Maybe<PanelPoint> totalWin, fontOffset;
    // The respin frame, its pulse, its banners and its count; z is the layer. Read by the templates where the layout has them.
    Maybe<PanelPoint> respinPosition, respinPulse, respinBanner, respinFont;
    Maybe<int> FeatureIndicators;

    // The further points, texts and draw layers of the scene-key style.
    Maybe<double> backgroundX, backgroundY;
    Maybe<PanelPoint> introFont, outroFont, retrigger;
    Maybe<Point> winboxScale;
    Maybe<std::string> postRollup;
    Maybe<int> symbolStatic, symbolAnimation, stackAnimation, reelTextureRect, reelFade, winBox;

    // The reduced-symbol geometry's factors on the drawn symbols and their spacing.
    Maybe<double> BonusStageSymbolWidth, BonusStageSymbolHeight;

    // Derived by CalculateSettings.
    double horizontalSymbolScale = 1, verticalSymbolScale = 1;
    double horizontalAnimationScale = 1, verticalAnimationScale = 1;
    Maybe<StageScale> scale;
    // Per reel, its cells from the top: the lengths are the reel and segment counts.
    Grid<CellPoint> reel;
    List<double> dividerX, dividerY;

    Tree Keys = Tree::Table("Settings");

    const CellPoint& Cell(int reelNumber, int segment) const { return reel[reelNumber][segment]; }
};

// How a geometry turns the settings into cells and scales.
struct CellRules {
    // A background scale for each stage, or one pair for all.
    bool perStageScale = true;
    // The cell spacing and the symbol scales shrink by these.
    double shrinkX = 1, shrinkY = 1;
    // Reels lowered by half a cell, and the reel whose rows give the divider rows.
    List<int> lowered;
    // Per reel from the first, in cell heights: how far its cells are lowered besides. Reels past the list are not.
    List<double> lowering;
    int dividerRowsReel = 1;
    // One divider row above every cell, reel by reel and top to bottom, in place of the rows of one reel.
    bool dividerPerCell = false;
    bool reportReels = false;
    // Each row's distance from the first is rounded down to a whole pixel, so that a fractional cell height never lands a
    // row between pixels.
    bool wholeRowSteps = false;
    // The animation scales from the animation source size; a record whose movies are drawn at the symbol scales has none.
    bool animationScales = true;
};

// The calculation of the templates, by the rules of a geometry: what a settings module of another geometry installs as
// its CalculateSettings.
void CalculateCells(Settings& settings, const List<int>& reels, const CellRules& rules);

// The 3-4-4-4-3 template's calculation with a background scale for each stage in place of its single pair: what the games
// of that geometry on 16:10 screens install.
void Calculate34443PerStage(Settings& settings, const List<int>& reels, std::optional<std::string_view> stageName);

// The six standard geometries.
enum class Geometry { k16x10_3x5, k16x10_4x5, k16x10_4x6, k16x9_4x5, k16x9_4x5B, k34443 };

// A calculation for records whose per-reel offsets stop short of the reels: it completes the list with points that lower
// nothing. `settings.CalculateSettings.Wrap(CompleteReelOffsets)`.
void CompleteReelOffsets(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                         std::optional<std::string_view> stageName);

// A calculation that then has the development platform's legacy module write the panel's points into the published
// record, once in the process, so that later calculations keep them: `settings.CalculateSettings.Wrap(ThenLegacyPanel)`.
void ThenLegacyPanel(Previous<&Settings::CalculateSettings> previous, Settings& self, const List<int>& reels,
                     std::optional<std::string_view> stageName);

// Makes the game's settings record from a template, reading its layout values from the host's scenes now, and makes it
// `Settings_Definition`. A settings module then states its differences.
Settings& MakeSettings(Game& game, Geometry geometry);

// Places the meters, labels, message areas and buttons where the template of that geometry has them, and drops those
// that it has none of: what a game does whose panel is another template's.
void PlacePanelOf(Settings& settings, Geometry geometry);
// Drops every meter, label, message area and button point and the banner point: what a game does whose touch layer places
// them from its own layout tags, and whose banners draw at the origin.
void DropPanelPoints(Settings& settings);

// Drops the template's gauges, meters, labels, free-spin counters and buttons, keeping its message areas and banner: for a
// game whose meter panel is drawn by other means, or not at all.
void DropMeterPanel(Settings& settings);

// How a settings module of the scene-key style names its layout items.
struct SceneNames {
    // Put before every item, as in "INTERFACE.METER.CREDIT".
    std::string prefix;
    // Layer attributes in upper case ("SYMBOL_STATIC") on the items `layers`, `layers`.BONUS and `layers`.TRANSITION,
    // rather than as the layers are named ("SymbolStatic") on `layers` and `layers`.Bonus.
    bool upperCaseLayers = false;
    std::string layers = "LAYERS";
};

// Makes the settings record with every point, size, layer and alignment read from the layout through the host's scenes,
// and makes it `Settings_Definition`.
Settings& MakeSceneSettings(Game& game, const SceneNames& names = {});

// Runs the settings module that a configuration names, and the bonus stage's own when it names one, then calculates and
// publishes the main record, as the host does before the framework's root.
void LoadSettings(Game& game, std::string_view module, std::string_view bonusModule = {});

// Calculates the stage's record (the bonus stage's own where it has one) for its segment counts and publishes it as
// `Settings2`: what the platform does at a stage swap, and game code after it changes the cell size, the strip start or
// the dividers.
void PublishSettings(Game& game, std::string_view stage = "Main");

// The host's layout scenes: what settings modules read as they run, and values as the host wrote them, which the typed
// layout would change ("01110" becomes a number). An Error for a host without them.
host::Scenes& LayoutScenes(Game& game);

// A tag's X and Y, as a point.
inline Point ScenePoint(host::Scenes& scenes, std::string_view tag) {
    return {scenes.GetSceneFloat(tag, "X"), scenes.GetSceneFloat(tag, "Y")};
}

// A game's own point key in `Keys`, as a table of "x" and "y": for keys that travel to the host and the games unread.
void SetPointKey(Settings& settings, std::string_view key, Point point);

// `Settings2`; an Error before the host has published it. Asked for by most draws, so it is inline.
inline Settings& ActiveSettings(Game& game) {
    return Require(game.Settings2.get(), "Settings2");
}

// Refuses, naming the layout key, dividers of no number or wider or taller than the record's screen: every cell after the
// first is placed by them.
void CheckDividers(const Settings& settings, double width, double height, std::string_view key);

// The segment count of each reel of a stage, as CalculateSettings takes them.
List<int> SegmentCounts(Game& game, std::string_view stage);

}  // namespace rw
