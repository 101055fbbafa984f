#pragma once

namespace rw {

struct Game;

// What every reel model's advance count rests on: the tallest reel of the stage, but at least 3, since a spin always brings
// a whole window of new symbols and one more; and the speed of the count, which must be above 0 (an Error otherwise).
int TallestReel(Game& game);
double CheckedSpeed(double speed);

}  // namespace rw
