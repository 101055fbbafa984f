// What the game's modules share.
#include "games/QIM166/QIM166.h"

#include "common/Game.h"

namespace rw::QIM166 {

bool& InPick(Game& game) {
    return game.MainUtility->Ext<PickUtility>().inPick;
}

}  // namespace rw::QIM166
