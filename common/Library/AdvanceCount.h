#pragma once

namespace rw {

struct Game;

// What every reel model's advance count rests on: the tallest reel of the stage, but at least 3, since a spin always brings
// a whole window of new symbols and one more; and the speed of the count, which must be above 0 (an Error otherwise).
int TallestReel(Game& game);
double CheckedSpeed(double speed);
// The count of a spinner whose strips hold one advance fewer than its count, as the super symbols' strips are laid: the least
// count would land with the bottom row never pulled, so such a count is at least the tallest reel and two.
int WholeWindowCount(Game& game, int count);
// The same for a reel of its own beside the stage's, whose window has `rows` rows.
int WholeWindowCount(int count, int rows);

}  // namespace rw
