// Every transition out of an act ends the picked major's music first, but a retrigger, whose free games go on under it.
#include "common/MainUtility/MainFinishAct.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM189/QIM189.h"

namespace rw {
namespace {

std::string StopMajorMusic(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.BonusUtility && transition != "Retrigger") game.Stage->StopSound(PickedMajorOf(*game.BonusUtility).UnderscoreName);
    return previous(self, transition);
}

void Load(Game& game) {
    game.MainUtility->finishAct->HandleTransition.Wrap(StopMajorMusic);
}

const Module module{"MainUtility/MainFinishAct", Load};

}  // namespace
}  // namespace rw
