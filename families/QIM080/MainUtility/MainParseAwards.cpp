// Only a trigger in the main stage rings the bell, and in the free spins a collection symbol among the awards gives the win
// its sound.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool ShouldGoToBell(ParseAwards& self, ParseAwards::Awards&) {
    Game& game = self.game;
    return game.CurrentAct().nextStageKey == "Bonus" && !game.InBonus();
}

int GetWinningSymbolSoundType(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const int earlier = previous(self, awards);
    Game& game = self.game;
    if (!game.InBonus()) return earlier;
    for (const host::Award& award : awards)
        if (award.type && *award.type >= 0 && game.Symbol->Attr(award.type, "Collection"))
            return game.Stage->GetSymbolAtAttr("Collection", 1);
    return earlier;
}

void Load(Game& game) {
    ParseAwards& parseAwards = *game.MainUtility->parseAwards;
    parseAwards.ShouldGoToBell = ShouldGoToBell;
    parseAwards.GetWinningSymbolSoundType.Wrap(GetWinningSymbolSoundType);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
