// Win sounds take their respin variants during a sequence.
#include "common/MainUtility/MainParseAwards.h"

#include "features/RESPINS/RespinImplementations/StateTransition/StateTransition.h"

namespace rw {
namespace {

// Wraps the win sound lookup: the earlier answer is taken first and, while the stage in play has a
// respin phase other than inactive, gets the prefix RS, so that Win would become RSWin.
std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    const std::string sound = previous(self, symbol);
    return Respins(self.game).Inactive() ? sound : Cat("RS", sound);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
}

const Module module{"RespinImplementations/StateTransition/MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
