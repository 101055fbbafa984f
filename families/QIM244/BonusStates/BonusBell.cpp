// The bonus bell is the main one as the stepper left it: the fly-up's end, not the bell, gives the music back its volume.
#include "common/BonusRoot.h"

namespace rw::QIM244 {
namespace {

void Load(Game& game) {
    CopyMainState(game, "bell");
}

const Module module{"BonusStates/BonusBell", Load};

}  // namespace
}  // namespace rw::QIM244
