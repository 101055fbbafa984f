// A win of the mixed symbol sounds as the mixed stack, "AABB".
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "families/QIM135/QIM135.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(Previous<&ParseAwards::GetWinSoundForSymbolType> previous, ParseAwards& self, int symbol) {
    if (self.game.Symbol->Attr(symbol, "Mixed")) return std::string(MixedStackName);
    return previous(self, symbol);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType.Wrap(GetWinSoundForSymbolType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
