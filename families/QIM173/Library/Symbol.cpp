// Resting cells and whole blocks draw through their block's flat tile mapper, so that a block tilts and shrinks as one.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/RestingPass.h"
#include "common/Library/Settings.h"
#include "common/StageUtility.h"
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

std::string_view BlockSymbol::KeptSpriteObj(int reel, int segment) const {
    if (!GetSpriteObj.Is(&BlockKey) || GetSpriteObj.probe) return {};
    return KeptFlatKey((reel + 1) / 2, (segment + 1) / 2);
}

std::string_view BlockSymbol::SpriteObj(int reel, int segment, std::string& room) const {
    if (const std::string_view kept = KeptSpriteObj(reel, segment); !kept.empty()) return kept;
    return room = GetSpriteObj(reel, segment);
}

namespace {

std::optional<Point> Draw(Symbol& self, int reel, int segment, std::string_view sprite, std::optional<int> depth,
                          std::optional<double> alpha, std::optional<double>, std::optional<double>, std::optional<double>,
                          std::optional<double>) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.SpriteExists(sprite)) return std::nullopt;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    const RestingLook* const look = symbol ? PassLook(self, *symbol) : nullptr;
    const AssetProperties properties = look ? look->properties : self.GetStaticProperties(self.GetName(reel, segment, sprite));
    BlockSymbol& blocks = BlockSymbolOf(game);
    const int layer = depth                                                                  ? *depth
                      : symbol && (look ? look->oversized : self.Attr(*symbol, "Oversized")) ? game.Layer("OversizedStatic")
                                                                                             : blocks.Shared(game).staticLayer;
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    const Point at{cell.x + properties.x, cell.y + properties.y};
    std::string room;
    surface.DrawSprite(sprite, at.x, at.y, layer, Surface::GenerateColor(alpha.value_or(1), 1, 1, 1), nullptr, properties.scaleX,
                       properties.scaleY, {.renderKey = blocks.SpriteObj(reel, segment, room)});
    return at;
}

bool DrawBigSymbol(Symbol& self, int drawReel, int drawSegment, std::string_view asset, int blockReel, int blockSegment, int blockNumber,
                   bool finished) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const CellPoint& cell = ActiveSettings(game).Cell(drawReel, drawSegment);
    const Point scale = BlockGeometryOf(game).BigSymbolScale;
    const std::string key = FlatKey(blockReel, blockSegment);
    if (stage.MovieExists(asset) && BlocksOf(game).AnimateSymbols[blockNumber]) {
        stage.DrawMovie(asset, cell.x, cell.y, game.Layer("BigSymbolLayer"), scale.x, scale.y, std::nullopt, nullptr);
        return stage.MovieIsDone(asset);
    }
    stage.DrawSprite(asset, cell.x, cell.y, 5, std::nullopt, nullptr, scale.x, scale.y, {.renderKey = key});
    return finished;
}

void Load(Game& game) {
    Symbol& symbol = *game.Symbol;
    symbol.Draw = Draw;
    BlockSymbol& blocks = symbol.Ext<BlockSymbol>();
    blocks.GetSpriteObj = BlockKey;
    blocks.DrawBigSymbol = DrawBigSymbol;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
