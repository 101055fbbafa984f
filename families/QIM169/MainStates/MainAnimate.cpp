// The win animation hides the winning statics (the bonus symbol's wide movie covers the two cells to its right as well) and
// holds each movie's last frame, or, on tumbling and ways stages, goes on with the cell's win-cycle movie.
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM169/QIM169.h"

namespace rw {
namespace {

// Added to both axes of the zoom, so a scale of 1.2 is drawn at 1.205.
constexpr double AnimateZoomRaise = 0.005;

// Visits the cells marked as animated wins and draws one movie for each: the win movie while it
// runs, then either the win-cycle movie or the win movie again. The code here only ever clears
// Finished, so one running movie is enough to hold the state.
void ProcessAnimations(Animate& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const std::string bonus = stage.GetSymbolName(stage.GetBonusSymbol());
    const bool tumbles = utility.CheckFeature("Tumbling");
    ForEachCell(utility.SymbolAttr(), [&](int reel, int segment, const SymbolCell& cell) {
        if (!cell.animatedWin) return;
        VisibleSymbolAttr& attributes = *game.VisibleSymbolAttr;
        attributes.Hide(reel, segment);
        // A bonus symbol on reel 2 hides the same segment of reels 3 and 4 too. FindCell is asked
        // first because reel + 1 or reel + 2 can lie past the last reel.
        if (cell.name == bonus)
            for (const int right : {reel + 1, reel + 2})
                if (FindCell(utility.VisibleSymbols, right, segment)) attributes.Hide(right, segment);
        const std::optional<std::string> movie = self.GetMovieForPosition(reel, segment);
        if (!movie) return;
        if (self.IsStillAnimating(*movie)) {
            self.Finished = false;
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
            if (self.DrawSymbolMovieOverlay) self.DrawSymbolMovieOverlay(reel, segment, *movie, nullptr);
        } else if (const Ref<WinCycle> winCycle = game.States().winCycle; winCycle && (tumbles || utility.CheckFeature("Ways"))) {
            // Both kinds of stage draw the cycle movie, but only a tumbling one waits for it:
            // there a movie that still plays clears Finished, while on a ways stage the state may
            // end in the middle of it.
            if (const std::optional<std::string> cycle = winCycle->GetMovieForPosition(reel, segment))
                if (self.DrawSymbolMovieAtPosition(reel, segment, *cycle) && tumbles) self.Finished = false;
        } else {
            self.DrawSymbolMovieAtPosition(reel, segment, *movie);
        }
        // The name is only noted here. A rewind at this point would lose the last frame that the
        // branch above holds.
        self.MoviesToRewind.insert(*movie);
    });
}

// Returns true only while a real movie is still running, the answer that ProcessAnimations uses to
// hold the state. A name without a movie is drawn as a static and returns false, so it never
// delays the end.
bool DrawSymbolMovieAtPosition(Animate& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    Point scale{1, 1}, offset;
    int layer = game.Layer("SymbolAnimation");
    if (game.LYT.IsSet("PRESENTATION.ANIMATE.ZOOM.ZOOM")) {
        scale = self.GetScale(name);
        scale = {scale.x + AnimateZoomRaise, scale.y + AnimateZoomRaise};
        offset = self.GetOffset(reel, segment, scale.x, scale.y);
        // One layer above the higher of the two, so a zoomed symbol can spread over the bezel:
        // layers 5 and 8 give 9.
        layer = std::max(game.Layer("SymbolAnimation"), game.Layer("Bezel")) + 1;
    }
    if (game.Stage->MovieExists(name)) return game.Symbol->Animate(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
    if (game.LITE) self.DrawSheen(reel, segment, layer + 1, scale.x, scale.y, offset.x, offset.y);
    game.Symbol->AnimateStatic(reel, segment, name, false, layer, scale.x, scale.y, offset.x, offset.y);
    return false;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.ProcessAnimations = ProcessAnimations;
    animate.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
