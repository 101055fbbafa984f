// The game's reel drawing, against the super-symbol pack's: oversized art counts twice the symbol image each way, only major
// and split statics share the super art, placeholders drawn through the offset wrapper become super symbols, and the smart
// movies of bonus symbols are drawn as 2x2 super symbols.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Symbol.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"
#include "games/QIM229/QIM229.h"
#include "host/Host.h"

namespace rw {
namespace {

void DoubleOversizedArt(Reel& self, int symbol, SymbolDrawInfo& info) {
    if (!self.game.Symbol->Attr(symbol, "Oversized")) return;
    info.imgheight *= 2;
    info.imgwidth *= 2;
}

bool SharesSuperArt(Game& game, int value) {
    Symbol& symbol = *game.Symbol;
    return symbol.Attr(value, "Major") || symbol.Attr(value, "Split");
}

// A value above the indicator index with fewer than three digits is a placeholder: each draw through the offset wrapper,
// once it has the placeholder's own offset, turns it into a new super symbol.
int GeneratePlaceholder(Reel& self, int symbol) {
    Game& game = self.game;
    if (symbol <= Supers(game).SuperSymbolIndex || symbol >= 100) return symbol;
    return PlaceholdersOf(game).GenerateSuperSymbol(symbol).value_or(symbol);
}

// The smart movie covers the 2x2 block from the cell, cut to the window; nothing off the reels. It plays on the symbols'
// surface, where the smart drawing rewinds its loop.
bool AnimateSuperSymbol(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    const SuperSize size{2, 2};
    const SuperSourceRect cut = supers.GetSuperSymbolSourceRect(reel, segment, size);
    if (!cut.position) return false;
    const int layer = game.Layer("SymbolAnimation");
    Surface& surface = SymbolSurface(game);
    surface.DrawMovie(movie, cut.position->x + x, cut.position->y + y, layer, cut.scale.x, cut.scale.y, Surface::GenerateColor(1, 1, 1, 1),
                      cut.source ? &*cut.source : nullptr);
    if (cut.pan != 0) supers.DrawPanningMask(reel, segment, size, layer, true);
    return !surface.MovieIsDone(movie);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.AdjustDrawInfo = DoubleOversizedArt;
    reel.AnimateSymbol = AnimateSuperSymbol;
    reel.ValueAfterOffset = GeneratePlaceholder;
    SuperSymbols& supers = Supers(game);
    supers.SharesSuperArt = SharesSuperArt;
    // With super symbols the image sizes are always the super art's, whatever sizes the layout gives a sprite; an override
    // divider keeps its own height, and the reels' scales are the cells' over the art's, with no bridge scale.
    supers.CustomImageSizes = false;
    supers.OverrideDividerSquare = false;
    reel.BridgeScalesSymbols = false;
    // What the stage lacks is the host's to skip: a super symbol takes its one art even where the stage has only the art of
    // its size.
    supers.PerSizeArtWhereSharedLacks = false;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
