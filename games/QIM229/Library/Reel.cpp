// The game's reel drawing, against the super-symbol pack's: oversized art counts twice the symbol image each way, only major
// and split statics share the super art, placeholders drawn through the offset wrapper become super symbols, and the smart
// movies of bonus symbols are drawn as 2x2 super symbols.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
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
    return Supers(game).IsIndicator(value) || symbol.Attr(value, "Major") || symbol.Attr(value, "Split");
}

// A value above the indicator index with fewer than three digits is a placeholder: each draw turns it into a new super symbol.
DrawnSymbol GeneratePlaceholders(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                                 double symbolOffset) {
    Game& game = self.game;
    if (symbol > Supers(game).SuperSymbolIndex && symbol < 100) symbol = PlaceholdersOf(game).GenerateSuperSymbol(symbol).value_or(symbol);
    return previous(self, symbol, reel, segment, x, y, symbolOffset);
}

// The wrapper that offsets symbols is there where the layout sizes sprites or the settings move a symbol's static.
bool OffsetsSymbols(Game& game) {
    const Tree sizes = ConvertTableTypes(LayoutScenes(game).GetTagAsTable("SPRITE_SIZES"));
    if (!sizes.Entries().empty() || !sizes.Items().empty()) return true;
    for (const auto& [name, offsets] : ActiveSettings(game).symbolOffsets)
        if (offsets.offset && (offsets.offset->x != 0 || offsets.offset->y != 0)) return true;
    return false;
}

void Configure(Previous<&Reel::Configure> previous, Reel& self) {
    previous(self);
    Game& game = self.game;
    if (self.DrawSymbol.Get() != self.configuredDrawSymbol || game.LYT.IsSet("PRESENTATION.USE_OLD_DRAW_SYMBOL") || !game.STAGE_INIT_FLAGS)
        return;
    if (OffsetsSymbols(game)) self.DrawSymbol.Wrap(GeneratePlaceholders);
    self.configuredDrawSymbol = self.DrawSymbol;
}

// The smart movie covers the 2x2 block from the cell, cut to the window; nothing off the reels.
bool AnimateSuperSymbol(Reel& self, int reel, int segment, std::string_view movie, double x, double y) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    const SuperSize size{2, 2};
    const SuperSourceRect cut = supers.GetSuperSymbolSourceRect(reel, segment, size);
    if (!cut.position) return false;
    const int layer = game.Layer("SymbolAnimation");
    GameStage& stage = *game.Stage;
    stage.DrawMovie(movie, cut.position->x + x, cut.position->y + y, layer, cut.scale.x, cut.scale.y, game.Slot->GenerateColor(1, 1, 1, 1),
                    cut.source ? &*cut.source : nullptr);
    if (cut.pan != 0) supers.DrawPanningMask(reel, segment, size, layer, true);
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.AdjustDrawInfo = DoubleOversizedArt;
    reel.AnimateSymbol = AnimateSuperSymbol;
    reel.Configure.Wrap(Configure);
    Supers(game).SharesSuperArt = SharesSuperArt;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
