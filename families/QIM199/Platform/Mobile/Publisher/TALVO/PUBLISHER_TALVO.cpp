// The publisher's own module list has no return from the bonus: the family's is loaded here.
#include "common/Game.h"

namespace rw::QIM199 {
namespace {

void Load(Game& game) {
    game.Load("Platform/Mobile/Publisher/TALVO/MainStates/MainReturnFromBonus");
}

const Module module{"Platform/Mobile/Publisher/TALVO/PUBLISHER_TALVO", Load};

}  // namespace
}  // namespace rw::QIM199
