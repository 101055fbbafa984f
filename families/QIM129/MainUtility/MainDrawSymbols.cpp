// The resting symbols: every cell's static, shown or hidden, in both stages, and nothing above or below the window.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    for (int reel = 1; reel <= cells.size(); ++reel)
        for (int segment = 1; segment <= cells[reel].size(); ++segment)
            game.Symbol->Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    return self.game.Utility().SymbolAttr()[reel][segment].name;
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
