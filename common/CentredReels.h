#pragma once

#include <optional>
#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// The rule of reels of different lengths ("34543_SETTINGS"): the template's cells, each reel lowered by half the rows that
// it lacks of the longest, every row from a floored strip start, each cell as tall as the step to the next, and the divider
// rows of the middle reel. What a record of another template installs to centre its reels so.
void CalculateCentredReels(Settings& self, const List<int>& reels, std::optional<std::string_view> stageName);
// The same with the strip start and the row step floored apart, y = floor(start) + floor(step) x (s - 1), as the family
// QIM058 places its rows: a fractional step then loses its fraction at every row, not once.
void CalculateCentredReelsOnAFlooredStep(Settings& self, const List<int>& reels, std::optional<std::string_view> stageName);
// The same by a geometry's rules for the scales (one background pair for every stage, or no animation scales); the divider
// rows stay the middle reel's.
void CentreReelsOnAFlooredStep(Settings& self, const List<int>& reels, const CellRules& rules);

// The 16:10 five-by-three template made into such reels on a floored step, as the games of that template have them: symbol
// art of 224 x 136 with movies at the layout's scale (SYMBOL_ANIM_SCALE as plain numbers) and animation scales of 1,
// backgrounds at the origin, rows that touch, transitions 80 up, no grouped paylines, the low panel, the meter panel in its
// feature form and no symbol offsets. Makes it `Settings_Definition`.
Settings& MakeCentredReelsOn3x5(Game& game);
// Those changes but for the art size, made to a record of another template.
void CentreReelsOf(Settings& settings);

// Reels of 3, 4, 5, 4 and 3 rows on the five-by-three template, each lowered onto the middle reel's centre line (reels 1 and 5
// a whole cell, reels 2 and 4 half of one) with a divider row above every cell; no transition offset, the layout's animation
// scale, the low panel in its feature form, and no symbol offsets. Every change of such a record but its art sizes and its
// movies' offset.
void CentreColumnsOnTheMiddleRow(Game& game, Settings& settings);

}  // namespace rw
