// A still picture drawn where a movie was asked for sits where the reel's static would: at the offsets of the symbol that
// the cell shows, the progressive picture centred on the cell, in monochrome while the win cycle or animation asks.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

bool AnimateStatic(Symbol& self, int reel, int segment, std::string_view sprite, bool, std::optional<int> depth, double scaleX,
                   double scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    Surface& surface = SymbolSurface(game);
    if (!surface.SpriteExists(sprite)) return false;
    const Settings& settings = ActiveSettings(game);
    const int* const shown = FindCell(game.Utility().VisibleSymbols, reel, segment);
    Point offset = shown ? SpriteOffset(game, game.Stage->GetSymbolName(*shown)) : Point{};
    const Game::ProgressiveSymbol& progressive = game.ProgressiveProperties;
    if (!progressive.Name.empty() && sprite == progressive.Name) {
        offset.x -= (progressive.Width - settings.symbolImageWidth) / 2 * settings.horizontalSymbolScale;
        offset.y -= (progressive.Height - settings.symbolImageHeight) / 2 * settings.verticalSymbolScale;
    }
    const CellPoint& cell = settings.Cell(reel, segment);
    surface.DrawSprite(sprite, cell.x + offset.x + x.value_or(0), cell.y + offset.y + y.value_or(0),
                       depth.value_or(game.Layer("SymbolStatic")), Surface::GenerateColor(1, 1, 1, 1), nullptr,
                       settings.horizontalSymbolScale * scaleX, settings.verticalSymbolScale * scaleY,
                       {.renderKey = DrawsMonochrome(self) ? "MONOCHROME" : ""});
    return false;
}

void Load(Game& game) {
    game.Symbol->AnimateStatic = AnimateStatic;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
