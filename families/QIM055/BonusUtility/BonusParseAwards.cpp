// The wild has a win sound of its own in the free games.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string LockinWildSound(ParseAwards& self, int symbol) {
    return symbol == 0 ? "Lockin' Wild" : self.game.Stage->GetSymbolName(symbol);
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->GetWinSoundForSymbolType = LockinWildSound;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
