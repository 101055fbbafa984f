// A roll-up sound's length is measured where the roll-up plays it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/RollupPlayer.h"

namespace rw {
namespace {

double LengthOnSoundObject(Rollup& self, std::string_view sound) {
    return RollupSoundSurface(*self.game.RollupPlayer).GetSoundDuration(sound);
}

void Load(Game& game) {
    game.Rollup->CalculateTargetTimeBySound = LengthOnSoundObject;
}

const Module module{"Library/Rollup", Load};

}  // namespace
}  // namespace rw
