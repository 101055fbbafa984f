// A feature symbol among the award's cells chooses the win sound where its own exists and it stands above the choice so far.
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/REVEALAWHEEL/RevealAWheel.h"

namespace rw {
namespace {

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    int symbol = self.Ext<RevealAWheelParse>().common_GetWinningSymbolSoundType(awards);
    const StageUtility& utility = game.Utility();
    const host::Award& award = awards[utility.CurrentAward];
    for (const host::Cell& cell : award.involved) {
        const List<int>* const reel = utility.VisibleSymbols.Find(cell.reel + 1);
        const int* const shown = reel ? reel->Find(cell.segment + 1) : nullptr;
        if (!shown || !game.Stage->CheckSymbolAttr(*shown, "Feature")) continue;
        if (*shown > symbol && game.Stage->SoundExists(self.GetWinSoundForSymbolType(*shown))) symbol = *shown;
    }
    return symbol;
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<RevealAWheelParse>().common_GetWinningSymbolSoundType = parse.GetWinningSymbolSoundType.Get();
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
