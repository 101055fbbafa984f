// A bonus symbol that pays without leading anywhere sounds as the wild.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    if (game.Symbol->Attr(symbol, "Bonus") && !game.CurrentAct().nextStageKey) return "WD1";
    return game.Stage->GetSymbolName(symbol);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
