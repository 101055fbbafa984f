// The resting symbols are drawn from the last reel to the first and from the bottom up, each value symbol with its reel's
// art; the common drawer's parts above and below the window stay.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM164/QIM164.h"

namespace rw {
namespace {

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    GameStage& stage = *game.Stage;
    for (int reel = stage.GetReelCount(); reel >= 1; --reel) {
        for (int segment = stage.GetSegmentCount(reel); segment >= 1; --segment) {
            const SymbolCell* const cell = FindCell(attributes, reel, segment);
            if (cell && cell->show) game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
        }
        if (game.Reel->ShouldDrawOversizedAboveBelow()) self.DrawOversizedSymbols(reel);
    }
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    return symbol ? ValueSymbolName(game, *symbol, reel) : std::string();
}

void Load(Game& game) {
    const Ref<DrawSymbols> common = game.MainUtility->DrawSymbols;
    game.MainUtility->Ext<ValueDrawers>().common_DrawSymbols = common;
    const Ref<DrawSymbols> draw = game.Make<DrawSymbols>();
    draw->exec = Draw;
    draw->DrawOversizedSymbols = common->DrawOversizedSymbols.Get();
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
