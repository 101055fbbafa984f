#pragma once

#include "common/MainStates/WinCycle.h"

// Family QIM148: in the free games a wild covers its whole reel, and the rest of the game agrees with that picture.
namespace rw {

class Game;

// A free-games cell below its reel's top segment that shows the bonus stage's wild: the reel's expansion movie, drawn from
// the top cell, covers it.
bool CoveredByWild(Game& game, int reel, int segment);

// The main win cycle's background piece as it stood when the family loaded, which the free games' win cycle draws on the
// cells that no wild covers: `bonusWinCycle.Ext<CommonBackgroundOverlay>()`.
struct CommonBackgroundOverlay {
    std::remove_const_t<BodyOf<&WinCycle::DrawBackgroundOverlay>> common_DrawBackgroundOverlay;
};

}  // namespace rw
