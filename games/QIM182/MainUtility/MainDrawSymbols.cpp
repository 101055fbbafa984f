// The resting symbols of both stages, read from the matrix that the states fill: queued movies drawn by their states,
// queued stills at full brightness, the rest dimmed on request.
#include "common/MainUtility/MainDrawSymbols.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "games/QIM182/QIM182.h"

namespace rw {

void DrawStageSymbols(Game& game, bool dim) {
    StageUtility& utility = game.Utility();
    if (!utility.HasSymbolAttr()) return;
    Grid<SymbolCell>& attributes = utility.SymbolAttr();
    const SymbolMatrix& matrix = SymbolMatrixOf(game);
    DrawSymbols& draw = *utility.DrawSymbols;
    GameStage& stage = *game.Stage;
    const int reels = stage.GetReelCount();
    for (int reel = 1; reel <= reels; ++reel) {
        const int segments = stage.GetSegmentCount(reel);
        for (int segment = 1; segment <= segments; ++segment) {
            const SymbolCell* const cell = FindCell(attributes, reel, segment);
            const bool shown = cell && cell->show;
            if (const QueuedSymbol* const queued = matrix.Find(reel, segment)) {
                if (!queued->Movie.empty() && queued->callingState && queued->draw)
                    queued->draw(*queued->callingState, reel, segment, queued->Movie);
                else if (shown)
                    DrawStatic(game, reel, segment, queued->Static, std::nullopt, false);
            } else if (shown) {
                DrawStatic(game, reel, segment, draw.GetSpriteForSegment(reel, segment), std::nullopt, dim);
            }
        }
    }
    if (utility.DrawAboveSymbols) utility.DrawAboveSymbols();
    if (utility.DrawSymbolOverLay) utility.DrawSymbolOverLay();
}

namespace {

constexpr std::string_view Id = "QIM182.DrawSymbols";

// Called with any value, the unqueued stills are dimmed.
void DrawSymbolsDimmedOnRequest(DrawSymbols& self, std::optional<double> dim) {
    DrawStageSymbols(self.game, dim.has_value());
}

void Load(Game& game) {
    Ref<DrawSymbols>& draw = game.MainUtility->DrawSymbols;
    draw = extendWithId(draw, Id);
    draw->exec = DrawSymbolsDimmedOnRequest;
}

const Module module{"MainUtility/MainDrawSymbols", Load};

}  // namespace
}  // namespace rw
