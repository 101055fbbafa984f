// The bell dims the reels with the stage's reel fade where it has one, the bonus symbols bright above it; else cell by cell,
// with each super symbol dimmed as one block.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/Bell.h"
#include "families/QIM060/QIM060.h"

namespace rw::QIM171 {
namespace {

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (!game.Stage->SpriteExists("ReelFade")) return DimCellByCell(self);
    const Point at = ActiveSettings(game).reelStripStart;
    const int layer = game.Layer("ReelFade");
    game.Stage->DrawSprite("ReelFade", at.x, at.y, layer, {}, nullptr, 1, 1);
    DrawUndimmedSymbols(self, layer + 1);
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    InstallSuperSymbolBell(bell);
    bell.DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM171
