/*
 * Places and scales the symbol and explode movies at reel cells, using figures that
 * LoadTumblingSettings reads from the layout's scenes into TumblingScales. PlaceCellMovies stores
 * a game's placement rule and replaces Animate; each Animate call then asks that rule for a
 * placement, applies the pop-up and the bridge, and leaves in CellMovies whether the movie still
 * runs. Explodes bypass the rule and take their position from ExplodeCorner. Both paths look the
 * active settings up again at every draw.
 */
#include "games/QIM017/TumblingGame.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/AnimationScale.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "common/TransitionState.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

Point Floats(host::Scenes& scenes, std::string_view tag, std::string_view x, std::string_view y) {
    return {scenes.GetSceneFloat(tag, x), scenes.GetSceneFloat(tag, y)};
}

std::string NameAt(Game& game, int reel, int segment) {
    return game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
}

// A factor of 1 lets callers multiply unconditionally. The horizontal bridge scale serves both
// axes, which keeps a movie's proportions.
double BridgeScale(Game& game) {
    return ActiveSettings(game).Ext<TumblingScales>().scaleWithBridge ? XBridgeScale(game) : 1;
}

// The same placement for every symbol, with neither the layout's movie properties nor the settings' symbol offsets, always on
// the stage's own movies; a pop-up scales and shifts each direction whose scale and offset are both given, unless the movie
// is oversized.
bool AnimateAtPlacement(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
                        std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    CellMovies& cells = self.Ext<CellMovies>();
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    host::Placement at = cells.GET_X_Y(cell.x, cell.y, NameAt(game, reel, segment));
    // Each axis needs its scale and its offset together. With scaleX 1.2 and x -10, a placement at
    // x 100 and scale 0.5 becomes x 90 and scale 0.6; scaleX without x changes nothing.
    if (!oversize && scaleX && x) at.scaleX *= *scaleX, at.x += *x;
    if (!oversize && scaleY && y) at.scaleY *= *scaleY, at.y += *y;
    const double bridge = BridgeScale(game);
    // The bridge multiplies the scale only, never the position, and it applies to oversized movies
    // too.
    at.scaleX *= bridge, at.scaleY *= bridge;
    return PlayCellMovie(self, *game.Stage, movie, at, depth.value_or(game.Layer("SymbolAnimation")));
}

// Not the complement of IsSpecial: a name in neither list explodes at explodeScale, while a
// placement rule that tests IsSpecial gives its cell movie the royal scale.
bool IsRoyal(std::string_view name) {
    return name == "F4" || name == "F5" || name == "F6";
}

// No pop-up applies, oversized or not.
bool DrawExplode(Explode& self, int reel, int segment, std::string_view movie, bool) {
    Game& game = self.game;
    const TumblingScales& scales = ActiveSettings(game).Ext<TumblingScales>();
    const Point at = ExplodeCorner(game, reel, segment);
    const Point& scale = IsRoyal(NameAt(game, reel, segment)) ? scales.royalexplodeScale : scales.explodeScale;
    const double bridge = BridgeScale(game);
    return game.Stage->DrawMovie(movie, at.x, at.y, game.Layer("SymbolAnimation"), scale.x * bridge, scale.y * bridge, {}, nullptr);
}

}  // namespace

bool PlayCellMovie(Symbol& self, Surface& surface, std::string_view movie, const host::Placement& at, int layer) {
    CellMovies& cells = self.Ext<CellMovies>();
    // Set before drawing, so that only the done query below clears it. The call that finds the
    // movie done has still drawn it once more.
    cells.isAnimating = true;
    // Unasked whether the surface has it: the host's done-query alone ends the wait.
    surface.DrawMovie(movie, at.x, at.y, layer, at.scaleX, at.scaleY, {}, nullptr);
    if (surface.MovieIsDone(movie)) cells.isAnimating = false;
    return cells.isAnimating;
}

void LoadTumblingSettings(Game& game, bool explodeOffset) {
    Settings& settings = *game.Settings_Definition;
    host::Scenes& scenes = LayoutScenes(game);
    settings.backgroundDimensions["Bonus"] = {scenes.GetSceneWidth("BONUS_BEZEL", "WIDTH"), scenes.GetSceneHeight("BONUS_BEZEL", "HEIGHT")};
    (*settings.backgroundOffsets)["Bonus"] = {scenes.GetSceneX("BONUS_BEZEL", "X"), scenes.GetSceneY("BONUS_BEZEL", "Y")};
    settings.dividerHeight = 0;
    constexpr std::string_view main = "SYMBOL_ANIMATION_MAIN";
    settings.symbolAnimationOffset = Floats(scenes, main, "OFFSET_X", "OFFSET_Y");
    TumblingScales& scales = settings.Ext<TumblingScales>();
    scales.weirdScale1_Main = Floats(scenes, main, "SCALE_X", "SCALE_Y");
    scales.weirdScale1_Bonus = Floats(scenes, "SYMBOL_ANIMATION_BONUS", "SCALE_X", "SCALE_Y");
    scales.weirdScale2 = Floats(scenes, main, "ROYAL_SCALE_X", "ROYAL_SCALE_Y");
    scales.explodeScale = Floats(scenes, main, "EXPLODE_SCALE_X", "EXPLODE_SCALE_Y");
    scales.royalexplodeScale = Floats(scenes, main, "ROYAL_EXPLODE_SCALE_X", "ROYAL_EXPLODE_SCALE_Y");
    // Left unset otherwise, in which case ExplodeCorner adds nothing beyond the animation offset.
    if (explodeOffset) scales.symbolExplodeOffset = Floats(scenes, main, "EXPLODE_OFFSET_X", "EXPLODE_OFFSET_Y");
    settings.animationsShouldScale = false;
    // The movies have no image size of their own.
    settings.CalculateSettings.Wrap(AnimateAtSymbolScale);
}

void PlaceCellMovies(Game& game, CellPlacement GET_X_Y) {
    // The rule is stored before Animate is replaced, because AnimateAtPlacement calls it without
    // checking that there is one.
    game.Symbol->Ext<CellMovies>().GET_X_Y = GET_X_Y;
    game.Symbol->Animate = AnimateAtPlacement;
}

bool IsSpecial(std::string_view name) {
    constexpr std::string_view specials[] = {"B1", "WD", "LG", "M1", "M2", "M3"};
    return std::ranges::find(specials, name) != std::end(specials);
}

Point ExplodeCorner(Game& game, int reel, int segment) {
    Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    // For a cell at (100, 200), an animation offset of (-20, -10) gives (80, 190); a further
    // explode offset of (5, 0) makes it (85, 190).
    Point at{cell.x + settings.symbolAnimationOffset.x, cell.y + settings.symbolAnimationOffset.y};
    const std::optional<Point>& further = settings.Ext<TumblingScales>().symbolExplodeOffset;
    return further ? Point{at.x + further->x, at.y + further->y} : at;
}

void PlaceExplodes(Game& game) {
    game.MainStates.Slot<Explode>("explode")->DrawSymbolMovieAtPosition = DrawExplode;
}

// The seconds given end the screen, while the layout's own time decides when the stage swaps
// beneath it.
void SetBonusComplete(Game& game, double seconds) {
    Transition& t = *game.Transition;
    Conditions& when = *t.Condition;
    // As the framework's screen, a layout without the swap time swaps at once.
    game.TransitionStates["BonusComplete"] =
        t.FromBonus({t.Sprite("BonusComplete", {}), t.EnduringSound("BonusComplete")}, when.TimeElapsed(seconds),
                    when.TimeElapsed(game.LYT.Number("PRESENTATION.SWAP_STAGE_OUTRO_TIME", 0)));
}

}  // namespace rw
