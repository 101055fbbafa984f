/*
 * Finds and draws the expanded wild's loop for the bonus states. The animate state asks cell by
 * cell and gets a movie name, matched by symbol name; the win cycle and the pre-show have the
 * whole grid drawn in one call, matched by symbol index.
 */
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM025/QIM025.h"

namespace rw {

std::optional<std::string> ExpandedWildMovie(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = game.Stage->GetSymbolName(*symbol);
    // Swapped before the existence test, so without the loop a "BO" cell gets no movie, not its
    // own.
    if (movie == "BO") movie = ExpandedWildLoop;
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

void DrawExpandedWilds(WinCycle& winCycle, bool hideStatics) {
    Game& game = winCycle.game;
    GameStage& stage = *game.Stage;
    // Leaving here keeps the static images visible when no loop can replace them.
    if (!stage.MovieExists(ExpandedWildLoop)) return;
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    for (int reel = 1; reel <= visible.size(); ++reel)
        for (int segment = 1; segment <= visible[reel].size(); ++segment) {
            if (visible[reel][segment] != ExpandedWildSymbol) continue;
            if (hideStatics) game.VisibleSymbolAttr->Hide(reel, segment);
            winCycle.DrawSymbolMovieAtPosition(reel, segment, ExpandedWildLoop);
        }
}

}  // namespace rw
