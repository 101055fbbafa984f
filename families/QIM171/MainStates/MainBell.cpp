// The bell dims the reels with the stage's reel fade where it has one, the bonus symbols bright above it; else cell by cell,
// with each super symbol dimmed as one block.
#include "common/Library/Helper.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "core/Text.h"
#include "families/QIM060/QIM060.h"

namespace rw::QIM171 {
namespace {

// The bonus symbols above the fade: each its "<symbol>SmartLoop" movie, looping, where the layout asks and the stage has it.
void DrawBonusSymbols(Bell& self, int layer) {
    Game& game = self.game;
    const bool smartLoop = game.LYT.IsSet("PRESENTATION.BELL.DRAW_SMART_LOOP");
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, SymbolCell& cell) {
        if (!self.SymbolShouldNotDim(reel, segment)) return;
        const std::string movie = Cat(cell.name, "SmartLoop");
        if (!smartLoop || !game.Stage->MovieExists(movie))
            game.Symbol->Draw(reel, segment, cell.name, layer);
        else if (!game.Symbol->Animate(reel, segment, movie, false, layer))
            game.Stage->RewindMovie(movie);
    });
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    if (!game.Stage->SpriteExists("ReelFade")) return DimCellByCell(self);
    const Point at = ActiveSettings(game).reelStripStart;
    const int layer = game.Layer("ReelFade");
    game.Stage->DrawSprite("ReelFade", at.x, at.y, layer, {}, nullptr, 1, 1);
    DrawBonusSymbols(self, layer + 1);
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    InstallSuperSymbolBell(bell);
    bell.DrawDim = DrawDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM171
