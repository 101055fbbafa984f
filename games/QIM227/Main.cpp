// The launch leaves the main music to the first main idle, which fades it in.
#include "common/Game.h"
#include "common/StageNames.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void LaunchWithoutMusic(StageUtility& self) {
    self.InitializeShaders();
    self.game.Ext<StageNames>().OptimizeCallsToC();
}

void Load(Game& game) {
    game.MainUtility->OnGameLaunch = LaunchWithoutMusic;
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
