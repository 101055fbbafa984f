// The resting symbols: symbol 1 plays its "<name>WinCycle" movie in a loop in its cell, every other symbol shows its still.
// No oversized parts are drawn above or below the reels.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Matched against a cell's index; the movie's name comes from its sprite name instead.
constexpr int AnimatedSymbol = 1;

void Draw(DrawSymbols& self, std::optional<double>) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    // Without a symbol grid there is nothing to read, and the above-symbols hook is skipped too.
    if (!utility.HasSymbolAttr()) return;
    Symbol& symbols = *game.Symbol;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    for (int reel = 1; reel <= attributes.size(); ++reel)
        for (int segment = 1; segment <= attributes[reel].size(); ++segment) {
            const SymbolCell& cell = attributes[reel][segment];
            if (!cell.show) continue;
            // Asked through the object's own slot, so a replaced GetSpriteForSegment changes both
            // the stills and the movie names.
            const std::string sprite = self.GetSpriteForSegment(reel, segment);
            if (cell.index != AnimatedSymbol) {
                symbols.Draw(reel, segment, sprite, std::nullopt, 1.0);
                continue;
            }
            const std::string movie = Cat(sprite, "WinCycle");
            symbols.Animate(reel, segment, movie, false, game.Layer("SymbolStatic"));
            // Tested after the draw: a finished movie is rewound to play again, which makes the
            // loop. A cell named "A" plays and rewinds "AWinCycle".
            if (SymbolSurface(game).MovieIsDone(movie)) symbols.Rewind(reel, segment, "", "WinCycle");
        }
    // Optional, and run once after the whole grid, not per cell.
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
}

// Reads the grid unchecked: the caller must know that it exists and pass a reel and segment inside
// it, both counted from 1.
std::string GetSpriteForSegment(DrawSymbols& self, int reel, int segment) {
    return self.game.Utility().SymbolAttr()[reel][segment].name;
}

// Both slots are filled before the drawer is handed to MainUtility, since Draw calls
// GetSpriteForSegment for each shown cell.
void Load(Game& game) {
    const Ref<DrawSymbols> draw = game.Make<DrawSymbols>();
    draw->exec = Draw;
    draw->GetSpriteForSegment = GetSpriteForSegment;
    game.MainUtility->DrawSymbols = draw;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
