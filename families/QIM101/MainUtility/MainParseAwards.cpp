// In the main stage an expanding reel makes the win sound the wild's, unless the award is the bonus symbol's.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

int WildSoundWhenExpanding(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    const int chosen = previous(self, awards);
    if (game.StageName() != "Main" || chosen == game.Stage->GetBonusSymbol() || self.WildListForSound.empty()) return chosen;
    for (const ExpandingReel& reel : ExpandingReelsOf(game).reels)
        if (reel.expand) return self.WildListForSound[1];
    return chosen;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(WildSoundWhenExpanding);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
