// The awards are parsed by the framework's body, which the family had replaced: in the standard order, the chosen state's
// handler skipped where progressive symbols replaced cells. The win sound is the jackpot symbol's, then in the free games an
// expansion's (the bonus symbol's sound), then the wild's, and otherwise the earlier choice.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM207/QIM207.h"

namespace rw {
namespace {

// In both stages the body runs on the main stage's object.
std::string Parse(ParseAwards& self) {
    ParseAwards& main = *self.game.MainUtility->parseAwards;
    return main.Parent("QIM025.parseAwards").CallFor(main);
}

// The stage's first symbol of the attribute, where the award under test involves it.
bool AmongWinSymbols(const ParseAwards& self, int symbol) {
    return symbol >= 0 && self.winSymbols && self.winSymbols->contains(self.game.Stage->GetSymbolName(symbol));
}

int GetWinningSymbolSoundType(ParseAwards& self, List<host::Award>& awards) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int jackpot = stage.GetSymbolAtAttr("JackPot", std::nullopt);
    if (AmongWinSymbols(self, jackpot)) return jackpot;
    if (game.StageName() == "Bonus" && AnyExpansion(game)) return stage.GetBonusSymbol();
    const int wild = stage.GetSymbolAtAttr("Wild", std::nullopt);
    if (AmongWinSymbols(self, wild)) return wild;
    return self.Ext<QIM207ParseAwards>().Game_GetWinningSymbolSoundType(self, awards);
}

void Load(Game& game) {
    ParseAwards& parseAwards = *game.MainUtility->parseAwards;
    parseAwards.exec = Parse;
    parseAwards.Ext<QIM207ParseAwards>().Game_GetWinningSymbolSoundType = parseAwards.GetWinningSymbolSoundType.Get();
    parseAwards.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
