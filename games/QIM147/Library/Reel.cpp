// Symbol 1 never shows its still on the spinning reels: its looping "<name>Idle" movie plays in its place, cut to the reel
// window. Every other symbol is its still, cut at the window's edges, at its own offset.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

constexpr int IdleSymbol = 1;

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool) {
    Game& game = self.game;
    const std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    const Settings& settings = ActiveSettings(game);
    // The idle movie keeps the settings' animation scale even in a scaled build.
    if (symbol == IdleSymbol)
        return DrawSymbolMovieInWindow(self, Cat(sprite, "Idle"), symbol, reel, segment, x, y, symbolOffset, settings.symbolAnimationScale);
    const double height = settings.symbolHeight;
    const Point at{settings.Cell(reel, 1).x + x, settings.Cell(reel, segment).y + y + symbolOffset * height};
    const double top = settings.Cell(reel, 1).y, bottom = settings.Cell(reel, settings.reel[reel].size()).y + height;
    const double shown = settings.Keys.FindNumber(Cat(sprite, "ImageHeight")).value_or(settings.symbolImageHeight);
    const WindowCut cut = CutAtWindowEdges(at, top, bottom, height, settings.symbolImageWidth, settings.symbolImageHeight, shown);
    Point offset;
    if (const auto entry = settings.symbolOffsets.find(sprite); entry != settings.symbolOffsets.end())
        offset = entry->second.offset.value_or(Point{});
    game.Stage->DrawSprite(sprite, cut.position.x + offset.x, cut.position.y + offset.y, game.Layer("SymbolStatic"), {},
                           cut.source ? &*cut.source : nullptr, settings.horizontalSymbolScale, settings.verticalSymbolScale);
    return {.x = cut.position.x, .y = cut.position.y, .source = cut.source, .drawn = cut.edge != WindowEdge::Outside};
}

void Load(Game& game) {
    game.Reel->DrawSymbol = DrawSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
