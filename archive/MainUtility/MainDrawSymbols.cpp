// The older resting symbols: each shown cell drawn by the symbol library under its sprite, then what the stage's record draws
// above them and over them. It knows no oversized rows; super symbols hide the cells they cover through their attributes.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    // Before the stage's reels are known there is nothing to draw.
    if (!utility.HasSymbolAttr()) return;
    Symbol& symbols = Require(game.Symbol.get(), "the symbol library");
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    const int reels = stage.GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = stage.GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment)
            if (const SymbolCell* const cell = FindCell(cells, reel, segment); cell && cell->show)
                symbols.Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                             std::nullopt, std::nullopt);
    }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    const SymbolCell* const cell = FindCell(self.game.Utility().SymbolAttr(), reel, segment);
    return cell ? cell->name : std::string();
}

void Load(Game& game) {
    const Ref<DrawSymbols> draw = game.Make<DrawSymbols>();
    draw->exec = Draw;
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
