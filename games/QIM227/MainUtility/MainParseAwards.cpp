// A win of the major that transformed in this spin plays its stacked symbol's sound, as a win the common choice gives no
// symbol for does.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

// The framework's index of no symbol, as for an award without a type: the host names it, most often as nothing.
constexpr int NoSymbol = -1;

struct StackedSound {
    // From a major to its stacked symbol.
    int transformOffset = StackedOffset;
};

// Symbol 0 takes the stacked symbol, and without a transform in the spin there is none to take.
int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    const std::optional<int> stacked = CurrentTransform(self.game).highestSymbol;
    if (earlier == 0) return stacked.value_or(NoSymbol);
    return stacked && earlier + self.Ext<StackedSound>().transformOffset == *stacked ? *stacked : earlier;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
