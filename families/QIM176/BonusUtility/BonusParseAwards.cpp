// The free spins' award parsing is a fresh copy of the main one; an award that runs through a covered cell sounds as the
// expanding wild, unless the act retriggers, and where wilds pay only a royal award does.
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"
#include "families/QIM176/QIM176.h"

namespace rw {
namespace {

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    const int symbol = award ? award->type.value_or(-1) : -1;
    const bool wildPays = game.LYT.IsSet("PRESENTATION.DOES_WILD_PAY");
    if (!game.CurrentAct().nextStageKey && self.winSymbols->contains(game.Stage->GetSymbolName(CoveredCellSymbol)) &&
        (!wildPays || game.Symbol->Attr(symbol, "Royal")))
        return ExpandingWildSymbol;
    return symbol;
}

void Load(Game& game) {
    const Ref<ParseAwards> parse = extend(game.MainUtility->parseAwards);
    parse->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    game.BonusUtility->parseAwards = parse;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
