#pragma once

#include "common/Game.h"
#include "common/Transition/ChoiceChain.h"

namespace rw {

// What the family's games on 3-4-4-4-3 reels change of that template, before their own differences: the symbol size, the
// reel origin and the movie offset from the layout, symbol images of the cell's size, the game bezel for both stages with a
// background scale for each, transitions from the screen's corner and the credit-overlay meters.
Settings& Settings34443OnGameBezel(Game& game);

// The same with symbol movies sized and placed by the layout, at its animation scale read as reals, and the first `choices`
// choice areas of the layout, each with its alpha.
void Settings34443WithLayoutMovies(Game& game, int choices);
// The same with the choice areas given.
void Settings34443WithLayoutMovies(Game& game, List<ChoiceArea> areas);

}  // namespace rw
