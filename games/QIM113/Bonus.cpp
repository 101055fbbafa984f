// The frame is the main stage's alone: the bonus copy of the animate state, made after the main modules ran, takes back the
// overlay that stood before it.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "games/QIM113/QIM113.h"

namespace rw::QIM113 {
namespace {

void Load(Game& game) {
    Animate& animate = *game.BonusStates.animate;
    SuperStacksOf(animate).DrawSuperStackOverlay = animate.Ext<EarlierStackOverlay>().body;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw::QIM113
