// A captured symbol rests on the bonus reels as its scatter sprite.
#include "common/Game.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "games/QIM161/QIM161.h"

namespace rw {
namespace {

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    return BonusAsset(game, game.Utility().SymbolAttr()[reel][segment].name, "");
}

void Load(Game& game) {
    game.BonusUtility->DrawSymbols->GetSpriteForSegment = GetSpriteForSegment;
}

const Module module{"BonusUtility/BonusDrawSymbols", Load};

}  // namespace
}  // namespace rw
