#pragma once

namespace rw {

class Game;

// What the console printer of the spin result leaves out: the award lists while the debug flag suppresses them, and the
// award types (the line of an award without one, unless `typeWhenAbsent`). `_printAwardList` prints in the standard style;
// a layer that prints otherwise calls PrintAwardListWith.
struct AwardListStyle {
    bool obeySuppressFlag = true, printTypes = true, typeWhenAbsent = false;
};
void PrintAwardListWith(Game& game, const AwardListStyle& style);

}  // namespace rw
