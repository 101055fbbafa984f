// The resting symbols: every still first, then symbol 1's looping "<sprite>Idle" movies over them, then what the stage draws
// above the symbols. No oversized rows above or below the window, and no symbol overlay.
#include "common/MainUtility/MainDrawSymbols.h"

#include <utility>
#include <vector>

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr int IdleSymbol = 1;

void StillsThenIdleMovies(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Symbol& symbols = *game.Symbol;
    Grid<SymbolCell>& cells = utility.SymbolAttr();
    std::vector<std::pair<int, int>> idle;
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel)
        for (int segment = 1; segment <= game.Stage->GetSegmentCount(reel); ++segment) {
            const SymbolCell* const cell = FindCell(cells, reel, segment);
            if (!cell || !cell->show) continue;
            if (cell->index == IdleSymbol)
                idle.emplace_back(reel, segment);
            else
                symbols.Draw(reel, segment, self.GetSpriteForSegment(reel, segment), std::nullopt, 1.0);
        }
    for (const auto& [reel, segment] : idle) {
        const std::string movie = Cat(self.GetSpriteForSegment(reel, segment), "Idle");
        symbols.Animate(reel, segment, movie, false, game.Layer("SymbolStatic"));
        if (game.Stage->MovieIsDone(movie)) symbols.Rewind(reel, segment, "", "Idle");
    }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.DrawSymbols = extendWithId(main.DrawSymbols, "QIM147.DrawSymbols");
    main.DrawSymbols->exec = StillsThenIdleMovies;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
