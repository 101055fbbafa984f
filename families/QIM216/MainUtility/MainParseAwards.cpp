// A wild in the award gives its win sound to an award of a symbol that is not a major; a major keeps its own, with the wild's
// overlay sound over it.
#include "common/MainUtility/MainParseAwards.h"

#include <utility>

#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw::QIM216 {
namespace {

// The symbol whose win sound plays, and whether the wild's overlay plays over it.
std::pair<int, bool> WinSoundChoice(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    if (!self.winSymbols) self.winSymbols.emplace();
    const Act& act = game.CurrentAct();
    const bool staysInStage = !act.nextStageKey || (*act.nextStageKey == "Main" && game.StageName() == "Bonus");
    int symbol = awards[game.Utility().CurrentAward].type.value_or(-1);
    bool overlay = false;
    for (const int wild : self.WildListForSound) {
        if (!staysInStage || !self.winSymbols->contains(game.Stage->GetSymbolName(wild))) continue;
        if (game.Symbol->Attr(symbol, "Major"))
            overlay = true;
        else
            symbol = wild;
    }
    return {symbol, overlay};
}

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    return WinSoundChoice(self, awards).first;
}

void PlayOverlaySound(ParseAwards& self, std::string_view, ParseAwards::Awards& awards) {
    if (!WinSoundChoice(self, awards).second) return;
    Game& game = self.game;
    const bool bonus = game.StageName() == "Bonus";
    game.Stage->PlaySound(bonus ? "EW1Overlay" : "WD1Overlay");
    game.Print("{}", bonus ? "Playing EW1Overlay" : "Playing WD1Overlay");
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.GetWinningSymbolSoundType = GetWinningSymbolSoundType;
    parse.PlayOverlaySound = PlayOverlaySound;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw::QIM216
