// The reels draw a resting cell's queued movie in place of its still, and a moving reel's lower cells whole where the
// layout says so; the symbols cut at a window lowered and raised by the layout's cut-off offsets. A smart reel's landing
// movies are queued, not drawn, so that the reel lays them down with its stills.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/SpritePlacement.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

void Draw(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    if (record.isDisabled) return;
    Game& game = self.game;
    SymbolMatrix& matrix = SymbolMatrixOf(game);
    const int reel = record.reelIndex;
    if (record.state == "Done") {
        for (int s = 1; s <= visible.size(); ++s) {
            if (const QueuedSymbol* const queued = matrix.Find(reel, s))
                self.AnimateSymbol(reel, s, queued->Movie, queued->xOffset, queued->yOffset);
            else
                self.DrawSymbol(visible[s], reel, s, 0, 0, 0);
        }
    } else {
        const double y = self.CalculateOffset(record);
        const auto [top, bottom] = self.GetTopAndBottomSegment(visible);
        const bool whole = game.LYT.IsSet("FEATURE.DISABLE_BOTTOM_SOURCE_RECT");
        for (const int symbol : above) self.DrawSymbol(symbol, reel, top, 0, y, -1);
        for (int s = 1; s <= visible.size(); ++s) self.DrawSymbol(visible[s], reel, s, 0, y, 0, s >= 2 && whole);
        for (const int symbol : below) self.DrawSymbol(symbol, reel, bottom, 0, y, 1);
    }
    matrix.animationsToPlay.Grow(reel).clear();
}

// The window runs from the layout's offsets below the top cell's top and the last cell's bottom; a symbol below the
// window is cut at the cells' own edges. A symbol cut at the top stands at the top cell.
SourceCut GetSourceRect(Reel& self, double x, double y, int reel, int segment, bool oversized, Point offset, int topSegment,
                        double symbolOffset) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    const double cell = settings.symbolHeight;
    const bool belowWindow = symbolOffset > 0;
    const double topOffset = belowWindow ? 0 : game.LYT.Number("SPINNER.CUTOFF_WINDOW_OFFSET.TOP", 0);
    const double bottomOffset = belowWindow ? 0 : game.LYT.Number("SPINNER.CUTOFF_WINDOW_OFFSET.BOTTOM", 0);
    const double topCell = settings.Cell(reel, topSegment).y;
    const double bottom = settings.Cell(reel, self.GetSegCount(reel, segment)).y + cell + bottomOffset;
    const std::string name = game.Stage->GetSymbolName(game.Utility().VisibleSymbols[reel][segment]);
    const double shown = settings.Keys.FindNumber(Cat(name, "ImageHeight")).value_or(settings.symbolImageHeight);
    WindowCut cut =
        CutAtWindowEdges({x, y}, topCell + topOffset, bottom, cell, settings.symbolImageWidth, settings.symbolImageHeight, shown);
    if (cut.edge == WindowEdge::Top) cut.position.y = topCell;
    if (oversized) CutOversizedAtEdge(cut, offset, shown);
    return cut.Cut();
}

OldSymbolPlacement GetOldSymbolPlacement(Reel& self, std::string_view sprite) {
    return OffsetOrSpritePlacement(self.game, sprite);
}

// The intro named after the reel, then the loop; a loop that has ended is rewound and leaves the still for a frame.
bool QueueSmartMovies(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    if (!game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE")) return false;
    Surface& surface = SymbolSurface(game);
    SymbolMatrix& matrix = SymbolMatrixOf(game);
    const int bonus = game.Stage->GetBonusSymbol();
    bool intros = false;
    for (int s = 1; s <= visible.size(); ++s) {
        const int symbol = visible[s];
        if (symbol < 0 || game.Stage->GetBasicSymbolType(symbol) != bonus) continue;
        const std::string intro = self.GetSmartIntroMovie(symbol, record), loop = self.GetSmartLoopMovie(symbol, record);
        const double y = self.GetYOffset(record, s);
        if (surface.MovieExists(intro) && !surface.MovieIsDone(intro)) {
            intros = true;
            matrix.Queue(record.reelIndex, s, {.Movie = intro, .yOffset = y});
        } else if (surface.MovieIsDone(loop)) {
            surface.RewindMovie(loop);
        } else {
            matrix.Queue(record.reelIndex, s, {.Movie = loop, .yOffset = y});
        }
    }
    return intros && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

// The older drawer names each symbol where it is drawn and places it by the settings' offsets or the sprite properties.
void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Draw = Draw;
    reel.GetSourceRect = GetSourceRect;
    reel.GetOldSymbolPlacement = GetOldSymbolPlacement;
    reel.DrawSmartAnimation->exec = QueueSmartMovies;
    reel.NamesByPosition = true;
    reel.Configure();
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
