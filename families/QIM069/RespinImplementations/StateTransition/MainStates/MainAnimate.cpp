// The animate state of a respin shows no retrigger pop-up and adds no respins: the win cycle does both, after it.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

void NoPopup(State&) {}

int AboveBanners(State& self) {
    return self.game.Layer("Banners") + 1;
}

void NothingToAddHere(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    self.Ext<RespinAnimate>().AddSpins = false;
}

// For the win cycle that follows; a respin whose animation goes elsewhere adds its respins at once, so that the counter
// shows what the host plays.
void PendingAtEnd(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    Game& game = self.game;
    RespinAnimate& respin = self.Ext<RespinAnimate>();
    respin.AddSpins = !respin.retriggerCounted;
    if (!respin.AddSpins || IsNamed(next, "winCycle") || !InMainStage(game) || !RespinsOf(game).InRespin || RespinsAwarded(game) <= 0)
        return;
    MainRespins(game).NumberRespins += RespinsAwarded(game);
    respin.AddSpins = false;
    respin.retriggerCounted = true;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    RespinAnimate& respin = animate.Ext<RespinAnimate>();
    respin.GetRetriggerPopupLayer = AboveBanners;
    respin.DrawRespinRetriggerPopup = NoPopup;
    animate.OnStateStart.Wrap(NothingToAddHere);
    animate.OnStateEnd.Wrap(PendingAtEnd);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
