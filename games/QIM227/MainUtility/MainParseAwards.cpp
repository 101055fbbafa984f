// A win of the major that transformed in this spin plays its stacked symbol's sound, as a win the common choice gives no
// symbol for does.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

struct StackedSound {
    // From a major to its stacked symbol.
    int transformOffset = StackedOffset;
};

// Without a transform in the spin the earlier choice stands, symbol 0 included: there is no stacked symbol to name.
int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    const std::optional<int> stacked = CurrentTransform(self.game).highestSymbol;
    if (!stacked) return earlier;
    return earlier == 0 || earlier + self.Ext<StackedSound>().transformOffset == *stacked ? *stacked : earlier;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
