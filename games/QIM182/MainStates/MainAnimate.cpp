// Animate queues each winning cell's movie in the symbol matrix rather than drawing it, and for as long as it runs the
// stage's own symbol drawing is asked for the dim where the layout's PRESENTATION.ANIMATE SHOW_DIM asks.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainUtility/MainDrawSymbols.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw {
namespace {

constexpr std::string_view DrawingId = "QIM182.animateDrawSymbols";

// The stage's drawing that animate put aside, until it ends.
struct AnimateDrawing : Extension<State> {
    Ref<DrawSymbols> replaced;
};

// The stand-in's own hold on the drawing it calls.
struct StandIn : Extension<DrawSymbols> {
    Ref<DrawSymbols> replaced;
};

void DrawSymbolMovie(State& self, int reel, int segment, std::string_view movie) {
    static_cast<Animate&>(self).DrawSymbolMovieAtPosition(reel, segment, movie);
}

void DrawWhileAnimating(DrawSymbols& self, std::optional<double>) {
    const Ref<DrawSymbols> replaced = self.Ext<StandIn>().replaced;
    if (!replaced) return;
    if (self.game.LYT.IsSet("PRESENTATION.ANIMATE.SHOW_DIM"))
        (*replaced)(1.0);
    else
        (*replaced)();
}

void SwapDrawing(Previous<&State::OnStateStart> previous, State& self, State* from) {
    StageUtility& utility = self.game.Utility();
    self.Ext<AnimateDrawing>().replaced = utility.DrawSymbols;
    const Ref<DrawSymbols> during = extendWithId(utility.DrawSymbols, DrawingId);
    during->exec = DrawWhileAnimating;
    during->Ext<StandIn>().replaced = utility.DrawSymbols;
    utility.DrawSymbols = during;
    static_cast<Animate&>(self).Finished = false;
    previous(self, from);
}

void RestoreDrawing(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    AnimateDrawing& drawing = self.Ext<AnimateDrawing>();
    if (drawing.replaced) self.game.Utility().DrawSymbols = std::exchange(drawing.replaced, {});
}

// An ended movie stays queued so that its last frame shows, unless the win cycle's movie takes over at once.
void ProcessAnimations(Animate& self) {
    Game& game = self.game;
    SymbolMatrixOf(game).EmptyRows();
    Animate& main = *game.MainStates.animate;
    ForEachCell(game.Utility().SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (cell.animatedWin) {
            game.VisibleSymbolAttr->Hide(reel, segment);
            if (!movie) return;
            if (main.IsStillAnimating(*movie)) {
                self.Finished = false;
                QueueStateMovie(game, reel, segment, *movie, self, DrawSymbolMovie);
                if (self.DrawSymbolMovieOverlay) self.DrawSymbolMovieOverlay(reel, segment, *movie, nullptr);
            } else if (self.ShouldShowWinCycleAnimOnLastFrame()) {
                self.ShowWinCycleAnimOnLastFrame(reel, segment);
            } else {
                QueueStateMovie(game, reel, segment, *movie, self, DrawSymbolMovie);
            }
            self.MoviesToRewind.insert(*movie);
        } else if (self.WinShouldZoom(reel, segment) && self.DrawSymbolMovieAtPosition(reel, segment, cell.name)) {
            self.Finished = false;
        }
    });
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.OnStateStart.Wrap(SwapDrawing);
    animate.OnStateEnd.Wrap(RestoreDrawing);
    animate.ProcessAnimations = ProcessAnimations;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
