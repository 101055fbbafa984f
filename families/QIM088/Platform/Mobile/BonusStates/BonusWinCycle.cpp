// The bonus win cycle celebrates as the main one does.
#include "common/Game.h"
#include "families/QIM088/Celebration.h"

namespace rw {
namespace {

void Load(Game& game) {
    CelebrateOnStage(*game.BonusStates.winCycle);
}

const Module module{"Platform/Mobile/BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
