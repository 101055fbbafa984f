// The win cycle after the bonus holds the wild movies back to the end of each award, as the family's win cycle does: the
// return state draws its cells by a member of its own, which the copy of the family's does not carry.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM210/WildAwards.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DrawSymbolMovieAtPosition.Wrap(QIM210::HoldWildMovie);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
