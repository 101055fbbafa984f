// A free-games trigger of the main stage leads from the animate state into the pick of the free games on the reels, with
// no win cycle before it; the bonus stage's copy goes on as the framework's.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

std::string GetNextState(Previous<&Animate::GetNextState> previous, Animate& self) {
    Game& game = self.game;
    if (game.StageName() == "Main" && game.CurrentAct().nextStageKey) return "pickFGBonusLoop";
    return previous(self);
}

void Load(Game& game) {
    game.MainStates.animate->GetNextState.Wrap(GetNextState);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw::QIM183
