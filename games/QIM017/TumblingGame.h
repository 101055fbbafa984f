#pragma once

#include <optional>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "core/Maybe.h"
#include "host/Screen.h"

// The tumbling games QIM015, QIM016, QIM017 and QIM018: the same screen, with their own placement and scale of every symbol
// movie at a reel cell, their own explode drawing, and a bonus-complete screen of a sprite. The other games' modules call these
// with their differences; game QIM038 draws some of its movies at a cell the same way.
namespace rw {

// `Settings.Ext<TumblingScales>()`: the movie scales of the layout's "SYMBOL_ANIMATION_MAIN" and "SYMBOL_ANIMATION_BONUS".
struct TumblingScales {
    Point weirdScale1_Main, weirdScale1_Bonus, weirdScale2, explodeScale, royalexplodeScale;
    // QIM017's further shift of the explodes.
    Maybe<Point> symbolExplodeOffset;
    // QIM016's symbol and explode movies scale with the host's presentation bridge.
    bool scaleWithBridge = false;
};

// The six symbols that take the main movie scale rather than the royal one.
bool IsSpecial(std::string_view name);

// `Symbol->Ext<CellMovies>()`.
struct CellMovies : Extension<Symbol> {
    // The result of the last Animate.
    bool isAnimating = false;
    // Where, and at what scale, a movie of the named symbol plays on the cell whose corner is (x, y).
    HOOK(GET_X_Y, host::Placement(double x, double y, std::string_view name));
};

// Draws a symbol movie of the surface where the placement says, on the given layer, and keeps in isAnimating whether it
// plays: true until the surface reports the movie done.
bool PlayCellMovie(Symbol& self, Surface& surface, std::string_view movie, const host::Placement& at, int layer);
// The template's settings with the games' scales and offsets; QIM017 also shifts its explodes.
void LoadTumblingSettings(Game& game, bool explodeOffset);
// A game's placement rule: GET_X_Y of CellMovies.
using CellPlacement = host::Placement (*)(Symbol& self, double x, double y, std::string_view name);
// Animate of Symbol, replaced: every symbol movie at a cell goes where the game's GET_X_Y, given here, says.
void PlaceCellMovies(Game& game, CellPlacement GET_X_Y);
// The explode state's movies, at the cell's animation offset (and QIM017's explode offset) with the royal scale for the royals.
void PlaceExplodes(Game& game);
// Where the explode movie of a cell plays: the cell's corner, shifted by the animation offset and QIM017's explode offset.
Point ExplodeCorner(Game& game, int reel, int segment);
// The bonus-complete screen: a sprite for the seconds given under its enduring sound.
void SetBonusComplete(Game& game, double seconds);

}  // namespace rw
