// At rest on the free spins' reels, a cell marked for animation shows its alternate ("b") static.
#include "common/Game.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "core/Text.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

std::string AlternateWhereMarked(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    std::string name = game.Ext<AlternateStatics>().common_GetSpriteForSegment(self, reel, segment);
    if (MarkedForAnimation(game.Utility().AnimateMatrix, reel, segment)) name += 'b';
    return name;
}

void Load(Game& game) {
    StageUtility& bonus = *game.BonusUtility;
    bonus.DrawSymbols = extendWithId(bonus.DrawSymbols, "QIM091.BonusDrawSymbols");
    bonus.DrawSymbols->GetSpriteForSegment = AlternateWhereMarked;
}

const Module module{"BonusUtility/BonusDrawSymbols", Load};

}  // namespace
}  // namespace rw
