// The free spins' win cycle, made from the main one: each grown wild is one wide picture cut into a slice per covered cell.
// The cells that the shown award runs through play their slice of the movie, the other covered cells show the still
// picture's slice, and the statics beneath all of them are hidden.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/StageUtility.h"
#include "families/QIM176/QIM176.h"
#include "host/Host.h"

namespace rw {
namespace {

// Builds the free spins' win cycle by extending the main one, so what is not overridden here still
// comes from the parent. DetermineSlices is called when the state starts and at each move to
// another award, before the slices are drawn. DrawAward then runs one award's frame: dims,
// paylines, cells, wild slices and win boxes, in that order. DrawAwardOverDim cuts each grown
// wild's picture by reel and draws a piece in each listed cell. The two ids are how the overrides
// reach the parents' bodies.
constexpr std::string_view Id = "QIM176.BonusWinCycle";
constexpr std::string_view CycleId = "QIM176.BonusCycleAward";

void OnStateStart(State& self, State* previous) {
    // The parent's start runs first, so the slices are worked out for the award that is current
    // after it.
    self.Parent(Id).OnStateStart.Get()(self, previous);
    DetermineSlices(self.As<WinCycle>(), self.game.CurrentAward());
}

host::Award* NextAward(CycleAward& self, WinCycle& state) {
    // The parent's step picks the award, running on this object. The slices must follow it before
    // the next draw, or they would still belong to the award before.
    host::Award* const award = self.Parent(CycleId).CallFor(self, state);
    DetermineSlices(state, award);
    return award;
}

bool CellIs(WinCycle& self, int reel, int segment, std::string_view attribute) {
    return self.game.Symbol->Attr(self.GetSymbol(reel, segment), attribute);
}

// The grown wild's slice stands in for an expanding wild's own movie.
void DrawTexture(Previous<&WinCycle::DrawTexture> previous, WinCycle& self, int reel, int segment) {
    Game& game = self.game;
    // Anything but an expanding wild with a movie keeps the earlier draw, as does a layout that
    // forces statics. Past this point no texture is drawn here: the cell's static is at most
    // hidden, and the slice comes later.
    if (!CellIs(self, reel, segment, "EW") || !self.GetMovieForPosition(reel, segment) || game.LYT.IsSet("WINCYCLE.DRAW_STATIC_OVERRIDE"))
        return previous(self, reel, segment);
    if (self.ShouldDoContinuousAnimation()) return;
    if (game.MainStates.winCycle->HideStatics || game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) game.VisibleSymbolAttr->Hide(reel, segment);
}

// The order matters: the dim comes first and the wild slices after the cells, so that they are
// drawn over it.
void DrawAward(WinCycle& self, const host::Award& award) {
    Game& game = self.game;
    if (self.ShouldDimNonWinningSymbols()) self.DimNonWinningSymbols();
    if (game.LYT.Is("WINCYCLE.SHOW_PAYLINES", "TRUE")) self.DrawPaylines(award);
    const WildsPresent wilds = self.AreWildsPresent(award);
    const double now = game.Now();
    AwardInDrawing& drawing = self.Ext<AwardInDrawing>();
    // Flashing holds for the first FlashLength of each whole unit of time: with 0.5, it is on at
    // 12.3 and off at 12.7.
    drawing = {.award = &award, .flashing = now - std::floor(now) < self.FlashLength};
    if (self.CycleWinBanner) self.CycleWinBanner(&award);

    // Grouped paylines repeat their cells: the first repeat ends the walk.
    std::map<std::pair<int, int>, int> drawn;
    for (const host::Cell& cell : award.involved) {
        // The host counts cells from 0, the display from 1. Cells outside the shown grid are
        // skipped.
        const int reel = cell.reel + 1, segment = cell.segment + 1;
        if (!FindCell(game.Utility().VisibleSymbols, reel, segment)) continue;
        if (drawn.contains({reel, segment})) break;
        drawn[{reel, segment}] = self.GetSymbol(reel, segment);
        if (!CellIs(self, reel, segment, "NA") && !CellIs(self, reel, segment, "EW")) self.DrawBackgroundOverlay(reel, segment);
        self.DrawTexture(reel, segment);
    }
    if (self.ShouldDoContinuousAnimation()) self.DoContinuousAnimation(&award);
    self.Ext<WildSlices>().DrawAwardOverDim(award);

    if (game.LYT.IsSet("WINCYCLE.SHOW_WINBOX")) {
        const host::Tint color = self.GetAwardColor(award);
        for (const auto& [cell, symbol] : drawn) self.DrawWinIndicator(symbol, cell.first, cell.second, color, wilds.split, false);
    }
    // Drops the pointer to the award, which holds only during this draw.
    drawing = {};
    // The list is emptied before the rewinds, so each entry is rewound once and the next frame
    // starts a new list.
    for (const std::string& movie : std::exchange(self.MoviesToRewind, {})) game.Stage->RewindMovie(movie);
}

// Picture pixels between two slices: the layout's, else the screen divider at the symbol scale.
double DividerInPicture(Game& game, const Settings& settings) {
    host::Scenes& scenes = LayoutScenes(game);
    const int width = scenes.GetSceneInt("DIVIDER", "IMGWIDTH");
    if (width != 0) return width;
    // Turns screen units into picture pixels: a divider 6 wide at scale 0.5 is 12. A zero scale
    // gives 0 instead of a division by zero.
    return settings.horizontalSymbolScale ? scenes.GetSceneWidth("DIVIDER", "WIDTH") / settings.horizontalSymbolScale : 0;
}

host::Rect Slice(const Settings& settings, double left, double ox, double oy) {
    // An offset moves the source window the opposite way. With a 100 by 80 symbol, left 202 and
    // offsets 2 and 3, the window runs from 200 to 300 across and from -3 to 77 down.
    const double x = left - ox, y = -oy;
    return {.left = x, .top = y, .right = x + settings.symbolImageWidth, .bottom = y + settings.symbolImageHeight};
}

void DrawAwardOverDim(WinCycle& self, const host::Award&) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = ActiveSettings(game);
    // The distance between the left edges of neighbouring slices. With an image width of 176 and a
    // divider of 4 it is 182, so reel 2 starts at 0 and reel 4 at 364.
    const double step = settings.symbolImageWidth + DividerInPicture(game, settings) + 2;
    const Point scale = settings.scale ? settings.scale->For(game.StageName()) : Point{1, 1};
    const bool zoom = game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM") && !game.TransitionPlaying;
    for (const WildSlices::Group& group : self.Ext<WildSlices>().groups) {
        const std::string properties = Cat(group.movie, "WinCycle");
        for (const WildSlices::Piece& piece : group.pieces) {
            const CellPoint& cell = settings.Cell(piece.reel, piece.segment);
            const double left = step * (piece.reel - 2);
            // A dimmed piece is a slice of the still picture on the static layer, at the symbol
            // scale. Its offsets come straight from the layout entry and are not divided by the
            // stage scale, unlike the movie's.
            if (piece.dim) {
                const Tree& entry = StageEntry(game, game.LYT.Find("SPRITE_PROPERTIES").At(properties));
                const host::Rect source = Slice(settings, left, entry.Number("xOffset", 0), entry.Number("yOffset", 0));
                stage.DrawSprite(group.movie, cell.x, cell.y, game.Layer("SymbolStatic"), {}, &source, settings.horizontalSymbolScale,
                                 settings.verticalSymbolScale, {});
                continue;
            }
            const AssetProperties offsets = game.Symbol->GetAnimationProperties(properties);
            // The division by the stage scale brings the offsets to picture size; a zero scale
            // counts as no offset.
            const host::Rect source = Slice(settings, left, scale.x ? offsets.x / scale.x : 0, scale.y ? offsets.y / scale.y : 0);
            int depth = game.Layer("SymbolAnimation");
            Point at{cell.x, cell.y};
            if (zoom) {
                // Zoomed slices go above both the animation and the bezel: layers 20 and 30 give
                // 31.
                depth = std::max(depth, game.Layer("Bezel")) + 1;
                const host::Point zoomed = self.GetScale(std::nullopt);
                const host::Point offset = self.GetOffset(piece.reel, piece.segment, zoomed.x, zoomed.y, std::nullopt);
                at = {at.x + offset.x, at.y + offset.y};
            }
            stage.DrawMovieRect(group.movie, at.x, at.y, depth, source, settings.horizontalAnimationScale, settings.verticalAnimationScale);
            // Rewinding a finished movie makes it loop for as long as the award is shown.
            if (stage.MovieIsDone(group.movie)) stage.RewindMovie(group.movie);
        }
    }
}

void Load(Game& game) {
    const Ref<WinCycle> winCycle = extendWithId("winCycle", game.MainStates.winCycle, Id);
    // The free spins' exit rule stays the one that the bonus copy it replaces was given.
    if (const Ref<WinCycle> copy = game.BonusStates.winCycle) {
        winCycle->DeriveNextState = copy->DeriveNextState.Get();
        winCycle->SubDeriveNextState = copy->SubDeriveNextState.Get();
        winCycle->captureSegment = copy->captureSegment;
    }
    winCycle->OnStateStart = OnStateStart;
    // The award step is extended under its own id, so that the new exec is set on the copy and can
    // still call the parent's.
    winCycle->CycleAward = extendWithId(winCycle->CycleAward, CycleId);
    winCycle->CycleAward->exec = NextAward;
    winCycle->DrawAward = DrawAward;
    winCycle->DrawTexture.Wrap(DrawTexture);
    winCycle->Ext<WildSlices>().DrawAwardOverDim = DrawAwardOverDim;
    // Replaced last, since the exit rule and captureSegment are read above from the state that
    // stood here.
    game.BonusStates.winCycle = winCycle;
}

const Module module{"BonusStates/BonusWinCycle", Load};

}  // namespace
}  // namespace rw
