// Stepper games do not always carry their own roll-up sounds: a sound is measured on the stage when it has it, else on the
// shared assets.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

double CalculateTargetTimeBySound(Rollup& self, std::string_view sound) {
    Game& game = self.game;
    if (game.Stage->SoundExists(sound)) return game.Stage->GetSoundDuration(sound);
    return game.Slot->GetSoundDuration(sound);
}

void Load(Game& game) {
    game.Rollup->CalculateTargetTimeBySound = CalculateTargetTimeBySound;
}

const Module module{"Library/Rollup", Load};

}  // namespace
}  // namespace rw
