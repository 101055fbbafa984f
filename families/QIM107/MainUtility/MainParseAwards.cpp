// An award sounds as its symbol, or as the wild (symbol 0) when a "WW" is among its cells; split and triple symbols, the
// wild list and the royal rule play no part.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int WildSymbol = 0;

int WildOrAwardSymbol(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const int current = game.Utility().CurrentAward;
    if (!awards.Has(current)) return -1;
    if (self.winSymbols && self.winSymbols->contains("WW")) return WildSymbol;
    return awards[current].type.value_or(-1);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType = WildOrAwardSymbol;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
