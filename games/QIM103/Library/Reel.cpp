// The reels' static symbols, drawn by the game's own routine in both stages: a symbol with the "Royal" attribute is never
// drawn, so while the reels draw their symbols (spinning and landing) its cell shows the reel background. At rest the
// states' resting-symbol drawer draws the statics, royals among them. There is no per-symbol cache, overlay, anticipation
// zoom, hidden bonus symbol or oversized layer.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

// The sprite's offset: the settings' entry when they list symbol offsets (none for a sprite they do not list), else the
// layout's sprite properties, which make the sprite oversized.
OldSymbolPlacement Placement(Game& game, std::string_view sprite) {
    const Settings& settings = ActiveSettings(game);
    if (!settings.symbolOffsets.empty() && !settings.symbolOffsets.contains(sprite))
        return {settings.horizontalSymbolScale, settings.verticalSymbolScale};
    return OffsetOrSpritePlacement(game, sprite);
}

DrawnSymbol DrawSymbol(Reel& self, int symbol, int reel, int segment, double x, double y, double symbolOffset, bool) {
    Game& game = self.game;
    if (game.Stage->CheckSymbolAttr(symbol, "Royal")) return {};
    const Settings& settings = ActiveSettings(game);
    const std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    const WindowCell place = self.SymbolPositionAdjustments(reel, segment);
    const CellPoint& cell = settings.Cell(place.reel, place.segment);
    const Point at{cell.x + x, cell.y + y + symbolOffset * settings.symbolHeight};
    const OldSymbolPlacement placement = Placement(game, sprite);

    const double top = settings.Cell(place.reel, place.topSegment).y;
    const double bottom = settings.Cell(place.reel, self.GetSegCount(place.reel, place.segment)).y + settings.symbolHeight;
    const double shown = settings.Keys.FindNumber(Cat(sprite, "ImageHeight")).value_or(settings.symbolImageHeight);
    WindowCut cut = CutAtWindowEdges(at, top, bottom, settings.symbolHeight, settings.symbolImageWidth, settings.symbolImageHeight, shown);
    if (placement.oversized) CutOversizedAtEdge(cut, placement.offset, settings.symbolImageHeight);

    const double drawX = cut.position.x + placement.offset.x, drawY = cut.position.y + (cut.offsetTop ? placement.offset.y : 0);
    game.Stage->DrawSprite(sprite, drawX, drawY, game.Layer("SymbolStatic"), {}, cut.source ? &*cut.source : nullptr, placement.scaleX,
                           placement.scaleY);
    return {};
}

void Load(Game& game) {
    game.Reel->DrawSymbol = DrawSymbol;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
