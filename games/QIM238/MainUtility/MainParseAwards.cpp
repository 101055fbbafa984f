// In the main stage a multiplier symbol on the reels sounds in place of the winning symbol when its index is higher: the
// highest such multiplier, whether or not the award holds it.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

int MultiplierSounds(Previous<&ParseAwards::GetWinningSymbolSoundType> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    int sound = previous(self, awards);
    Game& game = self.game;
    if (game.StageName() != "Main") return sound;
    const Grid<CellPoint>& reels = ActiveSettings(game).reel;
    for (int reel = 1; reel <= reels.size(); ++reel)
        for (int segment = 1; segment <= reels[reel].size(); ++segment) {
            const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
            if (symbol && *symbol > sound && game.Stage->CheckSymbolAttr(*symbol, "Multiplier")) sound = *symbol;
        }
    return sound;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType.Wrap(MultiplierSounds);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
