// As on the social publisher, the return from the pick gives the act back the experience and the reward held at its reel
// stop, so that the roll-up that follows credits them.
#include "common/Game.h"
#include "families/QIM199/QIM199.h"

namespace rw::QIM199 {
namespace {

void Load(Game& game) {
    RestoreHeldPickOnReturn(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/MainStates/MainReturnFromBonus", Load};

}  // namespace
}  // namespace rw::QIM199
