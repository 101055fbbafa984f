// The bonus stage names a collection symbol by the collection's tier: "U1", "U2", "U3".
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "games/QIM071/QIM071.h"

namespace rw::QIM071 {
namespace {

std::string TierName(Previous<&GameStage::GetSymbolName> previous, GameStage& self, int symbol) {
    Game& game = self.game;
    if (IsCollectionSymbol(game, symbol)) return Cat("U", ShownTier(CollectionOf(game)));
    return previous(self, symbol);
}

void Load(Game& game) {
    if (!game.BonusStage) return;
    game.BonusStage->GetSymbolName.Wrap(TierName);
}

const Module module{"Legacy/BonusStage", Load};

}  // namespace
}  // namespace rw::QIM071
