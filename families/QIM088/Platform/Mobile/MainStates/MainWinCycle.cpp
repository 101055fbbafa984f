// The main win cycle celebrates with the stage's movie and restarts its sound with it.
#include "common/Game.h"
#include "families/QIM088/Celebration.h"

namespace rw {
namespace {

void Load(Game& game) {
    CelebrateOnStage(*game.MainStates.winCycle);
}

const Module module{"Platform/Mobile/MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
