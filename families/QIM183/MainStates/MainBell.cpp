// The bell dims the reels and plays the looping anticipation movie of both special symbols over their cells: the free-games
// symbol's and the pick-bonus symbol's.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"
#include "common/Platform.h"
#include "common/StageUtility.h"
#include "families/QIM183/QIM183.h"

namespace rw::QIM183 {
namespace {

BrightCell SymbolShouldNotDim(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol && (game.Stage->CheckSymbolAttr(*symbol, "Bonus") || game.Stage->CheckSymbolAttr(*symbol, "PickBonus"));
}

void DrawDim(Bell& self) {
    Game& game = self.game;
    const int layer = game.Layer("ReelFade");
    game.Platform->UI->DrawDimOnReelArea(layer);
    ForEachCell(game.Utility().VisibleSymbols, [&](int reel, int segment, int symbol) {
        if (!self.SymbolShouldNotDim(reel, segment)) return;
        const std::string movie = game.Stage->CheckSymbolAttr(symbol, "PickBonus") ? "PICKANTICIPATIONSmartLoop" : "ANTICIPATIONSmartLoop";
        game.Symbol->Animate(reel, segment, movie, false, layer + 1, {}, {}, {}, {});
        RewindMovieCheck(*game.Stage, movie);
    });
}

void Load(Game& game) {
    Bell& bell = *game.MainStates.bell;
    bell.DrawDim = DrawDim;
    bell.SymbolShouldNotDim = SymbolShouldNotDim;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw::QIM183
