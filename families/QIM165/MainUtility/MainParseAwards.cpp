// A win whose sound would be the wild's takes the stacked symbol's while the stage's reels show a transform.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

// The transform keeps its choice after it ends, so later spins of the stage without a transform read it as well.
int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    if (earlier != 0) return earlier;
    return CurrentTransform(self.game).highestSymbol.value_or(0);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
