// The resting symbols: the oversized ones after all the others, so that they cover the neighbouring cells of every reel.
// Nothing is drawn above or below the window. In the free games a bonus symbol rests as the wild's sprite.
#include "common/MainUtility/MainDrawSymbols.h"

#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "games/QIM212/QIM212.h"

namespace rw {
namespace {

void OversizedLast(DrawSymbols& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    std::vector<std::pair<int, int>> later;
    const auto draw = [&](int reel, int segment) {
        game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
    };
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            if (!cell || !cell->show) continue;
            if (OversizedSymbol(game, utility.VisibleSymbols[reel][segment]))
                later.emplace_back(reel, segment);
            else
                draw(reel, segment);
        }
    for (const auto& [reel, segment] : later) draw(reel, segment);
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    if (game.InBonus() && game.BonusUtility->VisibleSymbols[reel][segment] == game.Stage->GetBonusSymbol()) return "WD";
    return game.Utility().SymbolAttr()[reel][segment].name;
}

void Load(Game& game) {
    Ref<DrawSymbols>& draw = game.MainUtility->DrawSymbols;
    draw = extendWithId(draw, "QIM212.DrawSymbols");
    draw->exec = OversizedLast;
    draw->GetSpriteForSegment = GetSpriteForSegment;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
