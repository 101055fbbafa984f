/*
 * Reads reel 1's direction from the layout at each call; only "Up" counts.
 */
#include "games/QIM084/QIM084.h"

#include "common/Game.h"

namespace rw {

bool ReelOneTumblesUp(Game& game) {
    return game.LYT.Text("TUMBLER.DIRECTION.REEL1") == "Up";
}

}  // namespace rw
