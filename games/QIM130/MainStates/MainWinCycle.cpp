// The main win cycle celebrates with "MobileCelebration", whatever the layout names.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM130/QIM130.h"

namespace rw::QIM130 {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.Ext<EarlierCelebration>().CelebrationMovie = winCycle.CelebrationMovie;
    winCycle.CelebrationMovie = "MobileCelebration";
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM130
