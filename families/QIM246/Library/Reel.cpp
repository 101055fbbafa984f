// A wild moving on the centre reel in the base spin carries the multiplier, cut at the reel window; the multiplier wild that
// leaves the window takes the last multiplier with it, and the next one shows 1.
#include "common/Library/Reel.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "families/QIM246/QIM246.h"

namespace rw::QIM246 {
namespace {

// Once the reel has drawn a symbol, a wild on reel 2 in act 1 gets a second sprite, the number in
// multOverlay, which follows the symbol's moving offset and is trimmed to the window. That number
// is shared with RespinBurst, which raises it, and with the overlay on symbols drawn at rest. The
// shift of the symbol columns sets it back to 1.
constexpr int Centre = 2;
constexpr double ArtWidth = 200, ArtHeight = 146;

void DrawClippedMultiplier(Game& game, int segment, double xoffset, double yoffset, double symbolOffset) {
    const Settings& settings = ActiveSettings(game);
    const double v = settings.verticalSymbolScale;
    const CellPoint& cell = settings.Cell(Centre, segment);
    const Tree& offset = game.LYT.Find("FEATURE.MULTIPLIER_OFFSET");
    const double x = cell.x + xoffset + offset.Number("X", 0) * settings.horizontalSymbolScale;
    double y =
        cell.y + yoffset + symbolOffset * settings.symbolHeight + offset.Number("Y", 0) * v + game.LYT.Number("FEATURE.BURST_OFFSET.Y", 0);
    const Tree& cutoff = game.LYT.Find("SPINNER.CUTOFF_WINDOW_OFFSET");
    const int rows = game.Stage->GetSegmentCount(Centre);
    const double top = settings.Cell(Centre, 1).y + cutoff.Number("TOP", 0);
    const double bottom = settings.Cell(Centre, rows).y + settings.symbolHeight + cutoff.Number("BOTTOM", 0);
    // Leaving here also keeps the source rectangle below from coming out empty or inverted.
    if (y + ArtHeight * v <= top || y >= bottom) return;
    // The window's limits are in screen units and the source is in art units, so each distance is
    // divided by the vertical scale. With v 0.5, top 100 and y 80, the first 40 rows of art are
    // skipped and the sprite then starts at 100.
    const Rect source{.left = 0, .top = std::max(0.0, (top - y) / v), .right = ArtWidth, .bottom = std::min(ArtHeight, (bottom - y) / v)};
    const bool clipped = source.top > 0 || source.bottom < ArtHeight;
    // Moved only after the source is cut, since the cut needs the unclipped y.
    y = std::max(y, top);
    game.Slot->DrawSprite(Cat("Multiplier", RespinOf(game).multOverlay), x, y, game.Layer("SymbolStatic") + 1, {},
                          clipped ? &source : nullptr, settings.horizontalSymbolScale, v, {});
}

DrawnSymbol DrawSymbol(Previous<&Reel::DrawSymbol> previous, Reel& self, int symbol, int reel, int segment, double x, double y,
                       double symbolOffset, bool noClip) {
    const DrawnSymbol drawn = previous(self, symbol, reel, segment, x, y, symbolOffset, noClip);
    Game& game = self.game;
    if (reel == Centre && game.Symbol->Attr(symbol, "Wild") && game.Utility().CurrentAct == 1)
        DrawClippedMultiplier(game, segment, x, y, symbolOffset);
    return drawn;
}

void ShiftSymbolMatrix(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                       Column& below) {
    Game& game = self.game;
    // Looked at before the earlier shift, which gets the same columns by reference and may change
    // them. An empty column has no first entry to name.
    if (record.reelIndex == Centre && !below.empty() && game.Stage->GetSymbolName(below[1]) == "WD2") RespinOf(game).multOverlay = 1;
    previous(self, record, visible, above, below);
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.DrawSymbol.Wrap(DrawSymbol);
    reel.ShiftSymbolMatrix.Wrap(ShiftSymbolMatrix);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw::QIM246
