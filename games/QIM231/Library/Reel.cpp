// The reels while they spin. In a respin the block's reels are left to the spin state, which draws them locked, and the
// other reels' symbols grow from the reduced area to the enlarged one over the first two seconds. In a first act every wild
// that came into a reel's window during the spin trails the spin overlay above it while the reel moves; the reel keeps the
// symbols that left its window at the bottom, so that their overlays reach back up into it. A respin's paused loop is
// heard once the first reel after the block moves.
#include "common/Library/Reel.h"

#include <algorithm>

#include "common/Game.h"
#include "common/Library/IndependentSpinner.h"
#include "common/Library/Settings.h"
#include "common/Library/Symbol.h"
#include "common/ReelSpinSound.h"
#include "common/StageUtility.h"
#include "games/QIM231/QIM231.h"

namespace rw {
namespace {

constexpr int Wild = 0;
constexpr double GrowthSeconds = 2;

// The spin overlay's cut at the reel window, for an overlay whose top-left corner is (x, y) over the reference cell `segment`;
// on an independent-reel stage the window ends with that cell.
SourceCut GetSourceRectOverlay(Game& game, double x, double y, int reel, int segment) {
    Settings& settings = ActiveSettings(game);
    const SpinOverlaySize& overlay = settings.Ext<SpinOverlaySize>();
    const double H = overlay.spinOverlayHeight, h = overlay.spinOverlayImageHeight, w = overlay.spinOverlayImageWidth;
    const List<CellPoint>& cells = settings.reel[reel];
    const int last = game.Utility().independent ? segment : cells.size();
    const double windowTop = cells[1].y, windowBottom = cells[last].y + settings.symbolHeight;
    const double dt = windowTop - y, db = windowBottom - y;
    Rect source{0, 0, w, 0};
    Point at{x, y};
    if (dt > 0 && dt < H) {
        source.top = std::floor(h - (H - dt) / H * h);
        at.y = windowTop;
    }
    if (db > 0 && db < H)
        source.bottom = std::floor(db * h / H);
    else
        source.bottom = db <= 0 || dt >= H ? 0 : h;
    if (source.top == 0 && source.bottom == 0) source.right = 0;
    // Wider than a symbol, the overlay loses its outer excess on the outer reels.
    if (const double excess = w - settings.symbolImageWidth; excess > 0) {
        if (reel == 1) {
            source.left = excess / 2;
            at.x += (overlay.spinOverlayWidth - settings.symbolWidth) / 2;
        }
        if (reel == game.Stage->GetReelCount()) source.right = w - excess / 2;
    }
    return {source, at, true};
}

// The wild came into the window during this spin: its place's counter has run down.
bool CameIntoWindow(Game& game, int reel, int place) {
    const std::map<int, List<int>>& counters = game.MainUtility->Ext<SpinOverlays>().SpinOverlayCounter;
    const auto found = counters.find(reel);
    return found != counters.end() && found->second.Has(place) && found->second[place] == 0;
}

void DrawSpinOverlay(Game& game, int reel, int segment, double x, double y) {
    Settings& settings = ActiveSettings(game);
    const SpinOverlaySize& overlay = settings.Ext<SpinOverlaySize>();
    x -= (overlay.spinOverlayWidth - settings.symbolWidth) / 2;
    y = y - overlay.spinOverlayHeight + settings.symbolHeight + game.LYT.Number("FEATURE.SPIN_OVERLAY.Y_OFFSET");
    const SourceCut cut = GetSourceRectOverlay(game, x, y, reel, segment);
    Surface& slot = *game.Slot;
    if (slot.MovieIsDone("WildSpinOverlay")) slot.RewindMovie("WildSpinOverlay");
    slot.DrawMovie("WildSpinOverlay", cut.position.x, cut.position.y, game.Layer("SymbolStatic") + 1, settings.horizontalSymbolScale,
                   settings.verticalSymbolScale, {}, cut.source ? &*cut.source : nullptr);
}

// The growth of a respin's spinning symbols: linear from 1 to the respin scale over two seconds, then held.
CellScale Growth(Game& game, int reel, int segment) {
    if (!InRespin(game)) return {};
    const double scale = RespinScale(game);
    const double grown = 1 + (scale - 1) * (game.Now() - game.StandardSpinner->Ext<LockedRespinStart>().startTime) / GrowthSeconds;
    return ScaleCell(game, reel, segment, std::min(grown, scale));
}

// One symbol at `symbolOffset` symbol heights from the reference cell.
void DrawSymbol(Reel& self, SpinRecord& record, int symbol, int reel, int segment, double y, double symbolOffset) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    const std::string sprite = self.GetSymbolSpriteAtPosition(symbol, reel, segment);
    const std::optional<std::string> overlay =
        utility.DrawReelSymbolOverLay ? utility.DrawReelSymbolOverLay(reel, segment, symbol) : std::nullopt;
    if (game.Symbol->Attr(symbol, "Bonus") && record.smartReel && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.HIDE_STATICS")) return;
    const Settings& settings = ActiveSettings(game);
    const CellPoint& cell = settings.Cell(reel, segment);
    const double x = cell.x, top = cell.y + y + symbolOffset * settings.symbolHeight;
    const SourceCut cut = self.GetSourceRect(x, top, reel, segment, false, {}, 1, symbolOffset);
    const CellScale growth = Growth(game, reel, segment);
    const Point at{cut.position.x + growth.offset.x, cut.position.y + growth.offset.y};
    const Rect* const source = cut.source ? &*cut.source : nullptr;
    const double sx = settings.horizontalSymbolScale * growth.scale, sy = settings.verticalSymbolScale * growth.scale;
    game.Slot->DrawSprite(sprite, at.x, at.y, game.Layer("SymbolStatic"), {}, source, sx, sy);
    if (overlay) game.Slot->DrawSprite(*overlay, at.x, at.y, game.Layer("OverLayDepth"), {}, source, sx, sy);
    if (symbol == Wild && !InRespin(game) && record.state != "Done" && segment + symbolOffset >= 1 &&
        CameIntoWindow(game, reel, segment + static_cast<int>(symbolOffset)))
        DrawSpinOverlay(game, reel, segment, x, top);
}

// The cell that the symbols below a moving reel hang from: its last, or on an independent-reel stage the last segment of one
// independent reel.
int BottomCell(Game& game, const Column& visible) {
    if (game.Utility().independent && game.IndependentSpinner)
        return game.IndependentSpinner->As<IndependentSpinner>().NumSegmentsPerIndReel;
    return visible.size();
}

void DrawColumn(Reel& self, SpinRecord& record, const Column& visible, const Column& above, const Column& below, double y, bool edges,
                int bottom) {
    const int reel = record.reelIndex;
    if (edges)
        for (int s = 1; s <= above.size(); ++s) DrawSymbol(self, record, above[s], reel, 1, y, -(above.size() - s + 1));
    for (int s = 1; s <= visible.size(); ++s) DrawSymbol(self, record, visible[s], reel, s, y, 0);
    if (edges)
        for (int s = 1; s <= below.size(); ++s) DrawSymbol(self, record, below[s], reel, bottom, y, s);
}

void DrawReel(Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below) {
    Game& game = self.game;
    const int reel = record.reelIndex;
    if (InRespin(game) && InBlock(game, reel)) return;
    if (record.state == "Done")
        return DrawColumn(self, record, visible, above, below, 0, !game.Utility().independent && self.ShouldDrawOversizedAboveBelow(),
                          visible.size());
    const AnticipationHandler& anticipation = *game.AnticipationHandler;
    if (game.LYT.IsSet("SPINNER.ANTICIPATION.FADE_IN_TEXTURE.FADE_IN_TEXTURE") && anticipation.antiTrigger.ValueOr(reel - 1) && reel > 1 &&
        game.SpinnerState[reel - 1]->state == "Done")
        self.DrawAnticipationFade(reel);
    DrawColumn(self, record, visible, above, below, self.CalculateOffset(record), true, BottomCell(game, visible));
}

void CountDownOverlays(Previous<&Reel::ShiftSymbolMatrix> previous, Reel& self, SpinRecord& record, Column& visible, Column& above,
                       Column& below) {
    previous(self, record, visible, above, below);
    std::map<int, List<int>>& counters = self.game.MainUtility->Ext<SpinOverlays>().SpinOverlayCounter;
    if (const auto found = counters.find(record.reelIndex); found != counters.end())
        for (int& counter : found->second)
            if (counter > 0) --counter;
}

// A first act's landing movies: the intro, then the loop, over and over; a respin shows none. Nothing waits on them.
bool LandingMovies(SmartAnimation& self, std::string_view intro, std::string_view loop, int reel, int segment, double x, double y) {
    Game& game = self.game;
    if (InRespin(game)) return false;
    if (!game.Reel->AnimateSymbol(reel, segment, intro, x, y)) {
        Surface& surface = SymbolSurface(game);
        if (surface.MovieIsDone(loop)) surface.RewindMovie(loop);
        game.Reel->AnimateSymbol(reel, segment, loop, x, y);
    }
    return false;
}

// The first reel after the block ends its start delay: the paused loop is heard from then.
bool ResumeRespinLoop(Previous<&Reel::Spin> previous, Reel& self, SpinRecord& record, Column& visible, Column& above, Column& below,
                      AnticipationHandler* anticipation) {
    const bool result = previous(self, record, visible, above, below, anticipation);
    Game& game = self.game;
    if (!InRespin(game)) return result;
    const LockedBlock& block = BlockOf(game);
    const Voice voice = game.ReelSpinSound->Ext<RespinVoice>().RespinSound;
    if (voice && block.startReel && record.reelIndex == *block.startReel + block.LockReelWidth && record.splineTime >= 0 &&
        game.Slot->GetPauseSound(voice))
        game.Slot->PauseSound(voice, false);
    return result;
}

void Load(Game& game) {
    Reel& reel = *game.Reel;
    reel.Draw = DrawReel;
    reel.ShiftSymbolMatrix.Wrap(CountDownOverlays);
    reel.DrawSmartAnimation->Draw = LandingMovies;
    reel.Spin.Wrap(ResumeRespinLoop);
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
