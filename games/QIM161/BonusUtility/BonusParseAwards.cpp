// A captured symbol sounds its scatter win in the bonus.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainUtility/MainParseAwards.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

std::string GetWinSoundForSymbolType(ParseAwards& self, int symbol) {
    Game& game = self.game;
    return BonusAsset(game, game.Stage->GetSymbolName(symbol), "");
}

void Load(Game& game) {
    game.BonusUtility->parseAwards->GetWinSoundForSymbolType = GetWinSoundForSymbolType;
}

const Module module{"BonusUtility/BonusParseAwards", Load};

}  // namespace
}  // namespace rw
