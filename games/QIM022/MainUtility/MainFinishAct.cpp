// The finish act's transition of both stages leaves the music alone: this game's transitions stop and start it themselves.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.MainUtility->finishAct->HandleTransition = TransitionLeavingMusic;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
