// A main award that runs through a listed wild sounds as that wild, unless the act leads to another stage; where wilds pay,
// only royal and major awards switch.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM176/QIM176.h"

namespace rw {
namespace {

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const host::Award* const award = awards.Find(game.Utility().CurrentAward);
    int symbol = award ? award->type.value_or(-1) : -1;
    if (game.CurrentAct().nextStageKey) return symbol;
    const bool wildPays = game.LYT.IsSet("PRESENTATION.DOES_WILD_PAY");
    for (const int wild : self.WildListForSound)
        if (self.winSymbols->contains(game.Stage->GetSymbolName(wild)) &&
            (!wildPays || game.Symbol->Attr(symbol, "Royal") || game.Symbol->Attr(symbol, "Major")))
            symbol = wild;
    return symbol;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
