// A respin that follows an act without awards goes through the burst by name; the first respin starts the respin music and
// overlay, and a new game ends the respins of the last one when its idle state did not.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

std::string DetermineNextState(Previous<&Spin::DetermineNextState> previous, Spin& self) {
    const std::string next = previous(self);
    return next == "spin" && self.game.MainUtility->isRespin ? "respinBurst" : next;
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    Game& game = self.game;
    // A game whose last respin won rests in its win cycle and is left from there, past the idle state that ends the respins.
    if (!game.MainUtility->isRespin && RespinOf(game).showRespinOverlay) game.Event->Trigger("RespinsDone");
    previous(self, last);
    if (game.MainUtility->CurrentAct != 2) return;
    RespinState& respin = RespinOf(game);
    respin.showRespinOverlay = true;
    respin.respinUnderscore = "Underscore";
    game.Stage->PlaySound(respin.respinUnderscore, "loop");
}

void Load(Game& game) {
    Spin& spin = *game.MainStates.spin;
    spin.DetermineNextState.Wrap(DetermineNextState);
    spin.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM246
