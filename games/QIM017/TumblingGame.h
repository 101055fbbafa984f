#pragma once

#include <optional>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "host/Screen.h"

// The tumbling games QIM017 and QIM018: the same screen, with their own placement and scale of every symbol movie at a reel
// cell, their own explode drawing, and a bonus-complete screen of a sprite. QIM018's modules call these with its differences;
// game QIM038 draws some of its movies at a cell the same way.
namespace rw {

// `Settings.Ext<TumblingScales>()`: the movie scales of the layout's "SYMBOL_ANIMATION_MAIN" and "SYMBOL_ANIMATION_BONUS".
struct TumblingScales {
    Point weirdScale1_Main, weirdScale1_Bonus, weirdScale2, explodeScale, royalexplodeScale;
    // QIM017's further shift of the explodes.
    std::optional<Point> symbolExplodeOffset;
};

// `Symbol->Ext<CellMovies>()`.
struct CellMovies : Extension<Symbol> {
    // The result of the last Animate.
    bool isAnimating = false;
    // Where, and at what scale, a movie of the named symbol plays on the cell whose corner is (x, y).
    HOOK(GET_X_Y, host::Placement(double x, double y, std::string_view name));
};

// Draws a symbol movie where the placement says, on the given layer, and keeps in isAnimating whether it plays: false for a
// movie that does not exist.
bool PlayCellMovie(Symbol& self, std::string_view movie, const host::Placement& at, int layer);
// The template's settings with the games' scales and offsets; QIM017 also shifts its explodes.
void LoadTumblingSettings(Game& game, bool explodeOffset);
// Animate of Symbol, replaced: every symbol movie at a cell goes where the game's GET_X_Y says.
void PlaceCellMovies(Game& game);
// The explode state's movies, at the cell's animation offset (and QIM017's explode offset) with the royal scale for the royals.
void PlaceExplodes(Game& game);
// The bonus-complete screen: a sprite for 2.5 s under its enduring sound.
void SetBonusComplete(Game& game);

}  // namespace rw
