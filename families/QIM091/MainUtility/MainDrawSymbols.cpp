// At rest on the main reels, a cell marked for animation shows its alternate ("b") static, unless the act leads into the
// bonus or the free spins have just ended.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM091/QIM091.h"

namespace rw {
namespace {

std::string AlternateWhereMarked(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    std::string name = game.Ext<AlternateStatics>().common_GetSpriteForSegment(self, reel, segment);
    const host::Act* const act = game.FindCurrentAct();
    if (MarkedForAnimation(game.Utility().AnimateMatrix, reel, segment) && !(act && act->nextStageKey) &&
        !MainFlagsOf(game).justReturnedFromBonus)
        name += 'b';
    return name;
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    game.Ext<AlternateStatics>().common_GetSpriteForSegment = main.DrawSymbols->GetSpriteForSegment.Get();
    main.DrawSymbols = extendWithId(main.DrawSymbols, "QIM091.DrawSymbols");
    main.DrawSymbols->GetSpriteForSegment = AlternateWhereMarked;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
