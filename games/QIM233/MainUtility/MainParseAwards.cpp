// The win sound of a spin that transformed is the stacked symbol's when the win is the wild's (no symbol) or the plain
// major's; the transform counts for the first choice after it only.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

constexpr int transformOffset = StackedOffset;

int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    const std::optional<int> stacked = std::exchange(CurrentTransform(self.game).highestSymbol, std::nullopt);
    if (stacked && (earlier == 0 || earlier + transformOffset == *stacked)) return *stacked;
    return earlier;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
