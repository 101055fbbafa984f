// Roll-up sounds loop more often than the framework's: every celebration, every "QEP" count-up, and a synchronised one.
#include "common/Game.h"
#include "common/RollupSoundStart.h"

namespace rw {
namespace {

bool LoopsMore(RollupPlayer& self, std::string_view type, bool sync) {
    return sync || self.celebration || type == "QEP";
}

void StartSoundsLooping(RollupPlayer& self) {
    StartRollupSounds(self, LoopsMore);
}

void Load(Game& game) {
    game.RollupPlayer->HandleSoundsOnStart = StartSoundsLooping;
}

const Module module{"RollupPlayer", Load};

}  // namespace
}  // namespace rw
