// The win sound: in the free games a wild among the winning symbols always takes it over; in the main game only where wilds
// do not pay or the award's symbol is royal.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw::QIM125 {
namespace {

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const host::Award& award = awards[game.Utility().CurrentAward];
    const host::Act& act = game.CurrentAct();
    const bool bonus = game.InBonus();
    const bool staysInStage = !act.nextStageKey || (bonus && *act.nextStageKey == "Main");
    const bool wildPays = game.LYT.IsSet("PRESENTATION.DOES_WILD_PAY");
    int symbol = award.type.value_or(-1);
    for (const int wild : self.WildListForSound)
        if (staysInStage && self.winSymbols->contains(game.Stage->GetSymbolName(wild)) &&
            (bonus || !wildPays || game.Symbol->Attr(award.type, "Royal")))
            symbol = wild;
    return self.CheckForSplitSymbolSoundType(award, symbol);
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM125
