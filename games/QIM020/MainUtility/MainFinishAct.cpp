// The finish act's transition of both stages leaves the music alone: this game's transitions stop and start it themselves.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"

namespace rw {
namespace {

std::string HandleTransition(FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.TransitionStates.Find(transition)) return std::string(transition);
    game.Slot->StartTransition(transition);
    return "invalid";
}

void Load(Game& game) {
    game.MainUtility->finishAct->HandleTransition = HandleTransition;
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
