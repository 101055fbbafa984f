// Stepper games do not always carry their own roll-up sounds: a sound is measured on the stage when it has it, else on the
// shared assets.
#include "common/Game.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Rollup->CalculateTargetTimeBySound = RollupSoundOwnersLength;
}

const Module module{"Library/Rollup", Load};

}  // namespace
}  // namespace rw
