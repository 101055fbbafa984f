// The free game that carries the pick ends the bonus in the pick rather than in the transition out of it.
#include "common/Library/Stage.h"
#include "common/MainUtility/MainFinishAct.h"
#include "families/QIM171/QIM171.h"

namespace rw::QIM171 {
namespace {

std::string PickInPlaceOfTransition(Previous<&FinishAct::HandleTransition> previous, FinishAct& self, std::string_view transition) {
    Game& game = self.game;
    if (game.CurrentAct().pickedList.empty()) return previous(self, transition);
    game.Stage->StopSound("Underscore");
    game.BonusUtility->UnderscoreVoice = {};
    return "pickIntro";
}

void Load(Game& game) {
    game.BonusUtility->finishAct->HandleTransition.Wrap(PickInPlaceOfTransition);
}

const Module module{"BonusUtility/BonusFinishAct", Load};

}  // namespace
}  // namespace rw::QIM171
