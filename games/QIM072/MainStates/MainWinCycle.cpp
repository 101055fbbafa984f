// The win cycle celebrates with the phone celebration, whatever the layout names; the bonus copy takes it too.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainStates.winCycle->CelebrationMovie = "MobileCelebration";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
