// In the bonus the win sound follows the wilds of the whole act's awards: the locking wild (symbol 0) first, then any other
// wild, which sounds as symbol 13. The main stage keeps the earlier choice. The bonus copy of the award parsing takes it.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int LockingWild = 0, OtherWildSound = 13;

int WildSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return previous(self, awards);
    StageUtility& utility = game.Utility();
    bool locking = false, other = false;
    for (const host::Award& award : awards)
        for (const host::Cell& cell : award.involved) {
            const int* const symbol = FindCell(utility.VisibleSymbols, cell.reel + 1, cell.segment + 1);
            if (!symbol || !game.Stage->CheckSymbolAttr(*symbol, "Wild")) continue;
            (*symbol == LockingWild ? locking : other) = true;
        }
    if (locking) return LockingWild;
    if (other) return OtherWildSound;
    const host::Award* const current = awards.Find(utility.CurrentAward);
    return current ? current->type.value_or(-1) : -1;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(WildSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
