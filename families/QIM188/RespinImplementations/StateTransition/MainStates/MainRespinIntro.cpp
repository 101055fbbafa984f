// The respin intro counts the respins left and lets the music choose its overlay. Its end always puts the respin reels'
// symbols in place when the intro has not, whatever the layout's swap switch says, and leaves the music to the overlays.
#include "common/Game.h"
#include "common/Library/Events.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

void CountRespins(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    RespinStage& respins = Respins(game);
    respins.remainingSpins = respins.NumberRespins - respins.RespinsPlayed;
    game.Event->Trigger("CheckOverlaySwap");
}

void SwapInRespinSymbols(RespinIntro& self, State*) {
    if (self.SymbolsSwapped) return;
    self.DoSwap();
    self.EnableRespin();
}

void Load(Game& game) {
    RespinIntro& intro = *game.MainStates.Slot<RespinIntro>("RespinIntro");
    intro.OnStateStart.Wrap(CountRespins);
    intro.OnStateEnd = SwapInRespinSymbols;
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
