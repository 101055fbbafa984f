// The family's start-up: the bell and the award texts announce a bonus choice.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->bonusSelect = true;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
