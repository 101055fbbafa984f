// The bonus symbol's win sound follows its animate movie: the animate suffixes name the sounds too.
#include "common/StageUtility.h"
#include "features/SCATTERBONUS/ScatterBonus.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    if (std::optional<std::string> sound = ScatterBonusName(self.game, symbol, "ANIMATE_MOVIE_SUFFIX")) return *sound;
    return self.Ext<ScatterBonusParse>().sbGetWinSoundForSymbolType(symbol);
}

void Load(Game& game) {
    ParseAwards& parse = *game.MainUtility->parseAwards;
    parse.Ext<ScatterBonusParse>().sbGetWinSoundForSymbolType = parse.GetWinSoundForSymbolType.Get();
    parse.GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
