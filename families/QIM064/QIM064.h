#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/Library/ShadowState.h"

// The free-spin multiplier that climbs one level for every advance symbol landing in the bonus.
namespace rw {

// `BonusAdvance` of `game.ShadowStates`: the state "bonusAdvance" inserted before the bonus win cycle. The bonus table holds a
// copy of it; every member reads and writes the data of this record, reached by `AdvanceOf(game)`.
struct BonusAdvance : Kind<BonusAdvance, InsertedState> {
    BonusAdvance(Game& game, std::string_view name) : Kind(game, name) { rollsUpForWinCycle = true; }

    // The level shown, from 1: it names the meter, spin and idle movies, the advance sounds and the pop-up images.
    int CurrentCount = 1;
    // Advance symbols counted and not yet stepped.
    int AdvanceCount = 0;
    // When the pop-up came up.
    double StartTime = 0;

    // Counts the advance symbols of the reels at rest and marks their cells.
    HOOK(FindAdvances, void());
    // One step of the meter, once the meter movie of the level before has played.
    HOOK(RenderAdvance, void());
};

BonusAdvance& AdvanceOf(Game& game);

// What the family's settings add: `settings.Ext<MultiplierSettings>()`.
struct MultiplierSettings {
    // Where the meter and its spin and idle movies stand, and their scale on both axes.
    struct Meter {
        double x = 0, y = 0, scale = 1;
    } multiplierMovie;
};

// Draws "<prefix><level>" at the meter, at the meter's depth plus `above`.
void DrawMeterMovie(Game& game, std::string_view prefix, int above);

// The flag of the main animate state that picks a Major's win movie, "_A" while set and "_B" while not; flipped at the start
// of every animate state, whichever stage runs it.
bool& MajorSwapOf(Game& game);
// A Major's movie of the cell in the main stage; nothing for any other cell or in the bonus.
std::optional<std::string> MajorMovie(Game& game, int reel, int segment);

}  // namespace rw
