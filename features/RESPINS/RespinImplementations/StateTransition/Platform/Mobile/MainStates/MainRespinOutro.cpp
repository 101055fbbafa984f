// On the touch screens the outro shows the payout as it starts.
#include "common/Platform/Mobile/Mobile.h"
#include "common/SystemText.h"
#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Wraps the outro's start: the earlier hook runs first, then the win meter is formatted with the
// currency abbreviation and stored as PAYOUT before the payout message is set.
void OnStateStart(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    Game& game = self.game;
    const std::string payout =
        game.SystemText->MoneyFormatFunc(game.MainUtility->winMeter, game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
    game.Stage->SetVarValue("PAYOUT", payout);
    game.SystemText->SetMessage("InGame.GamePayout", SystemText::Right, {});
}

void Load(Game& game) {
    // The outro state must already be registered, since its hook is wrapped here.
    game.MainStates["RespinOutro"]->OnStateStart.Wrap(OnStateStart);
}

const Module module{"RespinImplementations/StateTransition/Platform/Mobile/MainStates/MainRespinOutro", Load};

}  // namespace
}  // namespace rw
