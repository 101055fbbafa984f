// Whether the act's wild doubles: decided by the first award, in presentation order, that a wild takes part in. An award
// of the first symbol is the wilds' own, and does not double.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM037/QIM037.h"

namespace rw {
namespace {

bool HasWild(Game& game, const host::Award& award) {
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (const host::Cell& cell : award.involved)
        if (game.Symbol->Attr(visible[cell.reel + 1][cell.segment + 1], "Wild")) return true;
    return false;
}

// Called through the main functor in both stages, so the flag goes to the stage in play's.
void DecideDoubling(Previous<&ParseAwards::ConvertInvolvedReelSeg> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    previous(self, awards);
    Game& game = self.game;
    for (const host::Award& award : awards)
        if (HasWild(game, award)) {
            game.Utility().parseAwards->Ext<WildDouble>().isWildDouble = award.type.value_or(-1) != 0;
            return;
        }
}

void Load(Game& game) {
    game.MainUtility->parseAwards->ConvertInvolvedReelSeg.Wrap(DecideDoubling);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
