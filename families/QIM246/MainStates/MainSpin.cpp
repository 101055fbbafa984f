// A respin that follows an act without awards goes through the burst by name; the first respin starts the respin music and
// overlay, and a new game ends the respins of the last one when its idle state did not.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Spin.h"
#include "common/MainUtility/MainFinishAct.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

// An act with awards goes straight to their parsing: no state inserted after the spin takes them first. An act without
// awards leads to the next act through the burst, named so that the spin is left and started again after it.
std::string DetermineNextState(Spin& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    game.Event->Trigger("MainSpin:DetermineNextState");
    self.GrabCaptureWins();
    if (self.HasAwards()) {
        List<host::Award>& awards = game.CurrentAct().awards;
        if (self.ModifyAwardList) self.ModifyAwardList(awards);
        // A layer that took every award out leaves an act without awards, which has nothing to parse.
        if (!awards.empty()) return (*utility.parseAwards)();
    }
    if (self.HasMoreActs()) {
        std::string next = (*utility.finishAct)(true);
        if (utility.isRespin) next = "respinBurst";
        self.ReturnToSpin(next);
        return next;
    }
    self.GoToIdle();
    return "idle";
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
    spin.DetermineNextState = DetermineNextState;
    spin.OnStateStart.Wrap(OnStateStart);
}

const Module module{"MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw::QIM246
