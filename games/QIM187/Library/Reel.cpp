// A loot cell's landing movie scales as the symbol movies do, and the panel's border does not cycle with it.
#include "common/Library/Settings.h"
#include "features/LOOTLINE/LootLine.h"

namespace rw {
namespace {

void DrawSmartLanding(Reel& self, int reel, const DrawnSymbol& drawn) {
    Game& game = self.game;
    if (!InSmartLanding(game, reel)) return;
    const Settings& settings = ActiveSettings(game);
    self.GetSymbolSurface().DrawMovie(Cat("FGSmartIntro", reel), drawn.x, drawn.y, game.Layer("SymbolStatic") + 1,
                                      settings.horizontalAnimationScale, settings.verticalAnimationScale, {},
                                      drawn.source ? &*drawn.source : nullptr);
}

void Load(Game& game) {
    game.Reel->Ext<LootReel>().DrawSmartLanding = DrawSmartLanding;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
