// The celebration is the main stage's alone: the bonus copy of the win cycle, made after the main modules ran, takes back
// the movie that stood before.
#include "common/Game.h"
#include "common/MainStates/WinCycle.h"
#include "games/QIM130/QIM130.h"

namespace rw::QIM130 {
namespace {

void Load(Game& game) {
    WinCycle& winCycle = *game.BonusStates.winCycle;
    winCycle.CelebrationMovie = winCycle.Ext<EarlierCelebration>().CelebrationMovie;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM130
