// The family's five-by-three settings with symbol movies at the layout's scale.
#include "games/QIM035/RandomAwardGame.h"

namespace rw {
namespace {

void Load(Game& game) {
    LoadRandomAwardSettings(game, false);
}

const Module module{"16X10_3X5_SETTINGS", Load};

}  // namespace
}  // namespace rw
