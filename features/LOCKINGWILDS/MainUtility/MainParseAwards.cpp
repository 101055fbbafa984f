// A locked cell sounds as the wild.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "features/LOCKINGWILDS/LockingWilds.h"

namespace rw {
namespace {

// Gathers the symbol names whose sounds belong to the current award, going through its involved
// cells. The host counts reels and segments from 0 and the matrices from 1, so cell (0, 2) is
// looked up as (1, 3).
void GetAudioControlInvolved(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const std::string attribute = WildAttribute(game);
    const int found = attribute.empty() ? -1 : stage.GetSymbolAtAttr(attribute, std::nullopt);
    // Without an attribute, or with no symbol that carries it, symbol 0 stands in, the one shown
    // at level 1.
    const int wild = found >= 0 ? found : 0;
    if (!self.winSymbols) self.winSymbols.emplace();
    const Grid<int>& visible = game.Utility().VisibleSymbols;
    for (const host::Cell& cell : awards[game.Utility().CurrentAward].involved) {
        // Tested before the visible symbol, so locked doubles and triples also sound as the wild.
        if (LockedLevel(game, cell.reel + 1, cell.segment + 1) > 0) {
            self.winSymbols->insert(stage.GetSymbolName(wild));
        } else if (const int* const symbol = FindCell(visible, cell.reel + 1, cell.segment + 1); symbol && *symbol >= 0) {
            self.winSymbols->insert(stage.GetSymbolName(*symbol));
        }
    }
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetAudioControlInvolved = GetAudioControlInvolved;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
