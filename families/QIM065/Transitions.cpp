// The intro into the bonus keeps the picked major's movie and plays one intro sound for every major.
#include "common/Game.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

void Load(Game& game) {
    OneIntroSound(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw
