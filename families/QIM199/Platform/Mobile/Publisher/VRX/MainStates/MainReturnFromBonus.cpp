// The return from the pick gives the act back the experience and the reward held at its reel stop, so that the roll-up
// that follows credits them and a level-up that the pick earned shows after the pick.
#include "common/Game.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void Load(Game& game) {
    RestoreHeldPickOnReturn(game);
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM199
