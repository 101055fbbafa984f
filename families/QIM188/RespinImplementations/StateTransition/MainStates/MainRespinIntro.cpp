// The respin intro counts the respins left and lets the music choose its overlay.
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

void Load(Game& game) {
    game.MainStates.Slot<RespinIntro>("RespinIntro")->OnStateStart.Wrap(CountRespins);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainRespinIntro", Load};

}  // namespace
}  // namespace rw
