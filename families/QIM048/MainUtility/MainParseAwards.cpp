// Symbols from index 12 on have no win sound of their own: they sound with symbol 0's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int FirstSilentSymbol = 12;

int SoundOfLowSymbols(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int symbol = previous(self, awards);
    return symbol >= FirstSilentSymbol ? 0 : symbol;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(SoundOfLowSymbols);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
