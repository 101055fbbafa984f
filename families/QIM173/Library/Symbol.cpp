// Resting cells and whole blocks draw through their block's flat tile mapper, so that a block tilts and shrinks as one.
#include "common/Library/Symbol.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Game.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "core/Maybe.h"
#include "families/QIM173/QIM173.h"

namespace rw {

BlockSymbol& BlockSymbolOf(Game& game) {
    return game.Symbol->Ext<BlockSymbol>();
}

namespace {

std::string BlockKey(Symbol&, int reel, int segment) {
    return FlatKey((reel + 1) / 2, (segment + 1) / 2);
}

}  // namespace

bool BlockSymbol::KeepsSpriteObj() const {
    return GetSpriteObj.IsPlain(&BlockKey);
}

std::string_view BlockSymbol::KeptSpriteObj(int reel, int segment) const {
    return KeepsSpriteObj() ? CellFlatKey(reel, segment) : std::string_view();
}

std::string_view BlockSymbol::SpriteObj(int reel, int segment, std::string& room) const {
    if (const std::string_view kept = KeptSpriteObj(reel, segment); !kept.empty()) return kept;
    return room = GetSpriteObj(reel, segment);
}

namespace {

// The layer of a resting cell: an oversized symbol's own, else the static layer, read at each cell.
int RestingLayer(Game& game, const RestingCells::Shared& shared, bool oversized) {
    return oversized ? game.Layer("OversizedStatic") : shared.blocks->Shared(game).staticLayer;
}

// The sprite at a resting cell's point, moved and sized by its properties, through the cell's block's mapper.
Point DrawThroughBlock(const RestingCells::Shared& shared, int reel, int segment, std::string_view sprite,
                       const AssetProperties& properties, int layer, Color color) {
    const CellPoint& cell = shared.settings->Cell(reel, segment);
    const Point at{cell.x + properties.x, cell.y + properties.y};
    std::string room;
    // Off the kept blocks' cells the mapper names the key.
    std::string_view key = shared.keptKeys ? CellFlatKey(reel, segment) : std::string_view();
    if (key.empty()) key = shared.blocks->SpriteObj(reel, segment, room);
    shared.surface->DrawSprite(sprite, at.x, at.y, layer, color, nullptr, properties.scaleX, properties.scaleY, {.renderKey = key});
    return at;
}

// A resting cell whose sprite exists: `look` is its symbol's in the pass under way, else null.
std::optional<Point> DrawShown(Symbol& self, const RestingCells::Shared& shared, int reel, int segment, const int* symbol,
                               const RestingLook* look, std::string_view sprite, std::optional<int> depth, Color color) {
    const AssetProperties properties = look ? look->properties : self.GetStaticProperties(self.GetName(reel, segment, sprite));
    const int layer =
        depth ? *depth : RestingLayer(self.game, shared, symbol && (look ? look->oversized : self.Attr(*symbol, "Oversized")));
    return DrawThroughBlock(shared, reel, segment, sprite, properties, layer, color);
}

std::optional<Point> DrawCell(Symbol& self, const RestingCells::Shared& shared, int reel, int segment, std::string_view sprite,
                              std::optional<int> depth, Color color) {
    Surface& surface = *shared.surface;
    const int* const symbol = FindCell(*shared.visible, reel, segment);
    if (!(symbol ? PassSpriteExists(self, *symbol, surface, sprite) : surface.SpriteExists(sprite))) return std::nullopt;
    return DrawShown(self, shared, reel, segment, symbol, symbol ? PassLook(self, *symbol) : nullptr, sprite, depth, color);
}

RestingCells::Shared AskShared(Game& game) {
    BlockSymbol& blocks = BlockSymbolOf(game);
    return {.surface = &SymbolSurface(game),
            .visible = &game.Utility().VisibleSymbols,
            .settings = &ActiveSettings(game),
            .blocks = &blocks,
            .keptKeys = blocks.KeepsSpriteObj()};
}

std::optional<Point> DrawThroughMapper(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                                       std::optional<double> alpha, std::optional<double>, std::optional<double>, std::optional<double>,
                                       std::optional<double>) {
    return DrawCell(self, AskShared(self.game), reel, segment, sprite, depth, Surface::GenerateColor(alpha.value_or(1), 1, 1, 1));
}

}  // namespace

// What a RestingCells learnt of a symbol whose sprite exists and whose look the pass gives: the sprite and the look. It holds
// for the RestingCells that learnt it, and for later ones in the same lasting era of the pass's looks.
struct RestingCells::Known {
    std::uint64_t cells = 0, era = 0;
    std::string sprite;
    RestingLook look;
    // The layer of its cells, and the layout's count of writes that it was read under.
    Maybe<int> layer;
    std::uint64_t layerWrites = 0;
};

// `symbol.Ext<RestingCells::Kept>()`: by symbol, grown to the symbols shown and then kept, so that a pass allocates none.
struct RestingCells::Kept {
    std::uint64_t made = 0;
    std::vector<Known> bySymbol;
};

RestingCells::RestingCells(Game& game) : symbol_(*game.Symbol) {
    if (!symbol_.Draw.IsPlain(&DrawThroughMapper)) return;
    shared_ = AskShared(game);
    kept_ = &symbol_.Ext<Kept>();
    stamp_ = ++kept_->made;
    era_ = LastingPassEra(symbol_);
}

std::optional<RestingCells::Placing> RestingCells::Draw(int reel, int segment, std::string_view sprite) {
    if (!shared_) {
        symbol_.Draw(reel, segment, sprite, std::nullopt, 1.0);
        return std::nullopt;
    }
    const Color color = Surface::GenerateColor(1, 1, 1, 1);
    const int* const symbol = FindCell(*shared_->visible, reel, segment);
    if (!symbol || *symbol < 0) {
        DrawCell(symbol_, *shared_, reel, segment, sprite, std::nullopt, color);
        return std::nullopt;
    }
    // What the era's looks and the layout decide holds for later passes of the era, where the key is one of the kept ones.
    const std::string_view key = shared_->keptKeys ? CellFlatKey(reel, segment) : std::string_view();
    const auto holding = [&](std::optional<Placing> placing) { return era_ && !key.empty() ? placing : std::nullopt; };
    if (std::size_t(*symbol) >= kept_->bySymbol.size()) kept_->bySymbol.resize(*symbol + 1);
    Known& known = kept_->bySymbol[*symbol];
    if ((known.cells != stamp_ && (!era_ || known.era != era_)) || known.sprite != sprite) {
        if (!PassSpriteExists(symbol_, *symbol, *shared_->surface, sprite)) return holding(Placing{});
        const RestingLook* const look = PassLook(symbol_, *symbol);
        if (!look) {
            DrawShown(symbol_, *shared_, reel, segment, symbol, nullptr, sprite, std::nullopt, color);
            return std::nullopt;
        }
        known.cells = stamp_, known.era = era_;
        known.sprite.assign(sprite);
        known.look.properties = look->properties;
        known.look.oversized = look->oversized;
        known.layer.reset();
    }
    // Asked again once the layout has been written to, as a hook between cells may write it.
    if (const std::uint64_t writes = Tree::Writes(); !known.layer || known.layerWrites != writes)
        known.layer = RestingLayer(symbol_.game, *shared_, known.look.oversized), known.layerWrites = writes;
    DrawThroughBlock(*shared_, reel, segment, sprite, known.look.properties, *known.layer, color);
    return holding(Placing{.drawn = true, .look = known.look.properties, .layer = *known.layer, .key = key});
}

namespace {

bool DrawBigSymbol(Symbol& self, int drawReel, int drawSegment, std::string_view asset, int blockReel, int blockSegment, int blockNumber,
                   bool finished) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const CellPoint& cell = ActiveSettings(game).Cell(drawReel, drawSegment);
    const Point scale = BlockGeometryOf(game).BigSymbolScale;
    std::string room;
    std::string_view key = KeptFlatKey(blockReel, blockSegment);
    if (key.empty()) key = room = FlatKey(blockReel, blockSegment);
    if (stage.MovieExists(asset) && BlocksOf(game).AnimateSymbols[blockNumber]) {
        stage.DrawMovie(asset, cell.x, cell.y, game.Layer("BigSymbolLayer"), scale.x, scale.y, std::nullopt, nullptr,
                        {.rotation = ZeroRot, .renderKey = key});
        return stage.MovieIsDone(asset);
    }
    stage.DrawSprite(asset, cell.x, cell.y, 5, std::nullopt, nullptr, scale.x, scale.y, {.renderKey = key});
    return finished;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw = DrawThroughMapper;
    BlockSymbol& blocks = symbol.Ext<BlockSymbol>();
    blocks.GetSpriteObj = BlockKey;
    blocks.DrawBigSymbol = DrawBigSymbol;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
