#pragma once

#include <string>

#include "common/Library/ShadowState.h"
#include "common/Library/Symbol.h"

// Exploding wilds: an activator that lands on one fixed cell explodes over the 3x3 block around it, and its eight neighbours
// become the wild. The animate state, and with USE_LOOP_IN_WINCYCLE the win cycle, then show one block movie in place of the
// nine cells' own.
namespace rw {

// "ExplodingWilds", inserted after the spin state of the stages that GAME_FEATURE.EXPLODING_WILDS_CONFIG enables; each stage
// runs a copy of it.
struct ExplodingWilds : Kind<ExplodingWilds, InsertedState> {
    ExplodingWilds(Game& game, std::string_view name) : Kind(game, name) {}

    struct Cell {
        int reel = 0, segment = 0;
    };
    // From the layout, taken once by Setup.
    Cell ActivatorPosition;
    std::string TriggerAttr, WildAttr;
    bool HideStatics = false, AnimateAffected = false;
    std::string ExplodeMovie, ExplodeSound, AnimateMovie, AffectedMovie;

    // The wild of the stage in play, fetched at each start.
    int WildIndex = 0;
    // The explosion has run for the spin in play: the block movie stands for the nine cells' movies.
    bool Triggered = false;
    bool DebugHelp = false;

    HOOK(Setup, void());
    HOOK(UpdateSymbolTables, void());
    HOOK(Disable, void());

    // The block's top-left cell, and whether a cell lies in the block.
    Cell TopLeft() const { return {ActivatorPosition.reel - 1, ActivatorPosition.segment - 1}; }
    bool InBlock(int reel, int segment) const;
};

// `game.Symbol->Ext<ExplodingWildsSymbol>()`: the symbol movie drawer as it stood when the pack's symbol module loaded, which
// every block movie goes through, whatever later layers make of `Animate`.
struct ExplodingWildsSymbol : Extension<Symbol> {
    BodyOf<&Symbol::Animate> ExplodingWildsAnimate;
};

// Draws through the kept drawer.
bool ExplodingWildsAnimate(Game& game, int reel, int segment, std::string_view movie, std::optional<int> depth = {},
                           std::optional<double> scaleX = {}, std::optional<double> scaleY = {}, std::optional<double> x = {},
                           std::optional<double> y = {});

// The block's win movie at its top-left cell, through the kept drawer: unzoomed at scale 1 on `SymbolAnimation`, or zoomed
// above the bezel with the presenting state's scale and the offset of the top-left cell. True while it plays.
struct BlockZoom {
    host::Point scale, offset;
};
bool DrawBlockWinMovie(Game& game, const ExplodingWilds& wilds, const std::optional<BlockZoom>& zoom);

// The stage's copy of the state, or null where the stage has none.
ExplodingWilds* StageExplodingWilds(Game& game);
// The same, when it has exploded for the spin in play.
ExplodingWilds* TriggeredExplodingWilds(Game& game);

}  // namespace rw
