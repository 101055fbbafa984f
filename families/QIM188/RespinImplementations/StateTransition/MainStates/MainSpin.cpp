// Each respin says which of the sequence it is, and the last says so.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/SystemText.h"
#include "features/RESPINS/Respins.h"

namespace rw {
namespace {

// The counter refreshes the respins left every frame before the spin starts, so they still count this spin.
void RespinMessage(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    if (!game.Ext<RespinGlobals>().InRespin) return;
    const RespinStage& respins = Respins(game);
    if (respins.remainingSpins - 1 > 0) {
        game.Stage->SetVarValue("REMAINING_RESPIN", Cat(respins.RespinsPlayed));
        game.Stage->SetVarValue("TOTAL_RESPIN", Cat(respins.NumberRespins));
        game.SystemText->SetMessage("InGame.ReSpinNofN", SystemText::Left, std::nullopt);
    } else {
        game.SystemText->SetMessage("InGame.LastReSpin", SystemText::Left, std::nullopt);
    }
}

void Load(Game& game) {
    game.MainStates.spin->OnStateStart.Wrap(RespinMessage);
}

const Module module{"RespinImplementations/StateTransition/MainStates/MainSpin", Load};

}  // namespace
}  // namespace rw
