// Symbol types 8 to 10 win with the sound of type 0; a wild in the win or a split symbol changes nothing.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

int GetWinningSymbolSoundType(ParseAwards& self, ParseAwards::Awards& awards) {
    const int type = awards[self.game.Utility().CurrentAward].type.value_or(-1);
    return type >= 8 && type <= 10 ? 0 : type;
}

void Load(Game& game) {
    game.MainUtility->parseAwards->GetWinningSymbolSoundType = GetWinningSymbolSoundType;
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
