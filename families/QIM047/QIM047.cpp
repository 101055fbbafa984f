// What the family's modules share.
#include "families/QIM047/QIM047.h"

#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

// Gives the family's modules one way to reach their per-stage state and one routine for placing a
// movie on a cell.
CascadeUtility& Cascade(StageUtility& utility) {
    return utility.Ext<CascadeUtility>();
}

bool DrawCellMovie(Game& game, int reel, int segment, std::string_view movie, Point zoom, Point shift) {
    Settings& settings = *game.Settings2;
    const Point scale = settings.Ext<CascadeSettings>().weirdAnimScale;
    const CellPoint& cell = settings.reel[reel][segment];
    GameStage& stage = *game.Stage;
    // Zoom multiplies the family's scale, so 0.5 with a zoom of 2 draws at 1, while the shift is
    // added unscaled.
    stage.DrawMovie(movie, cell.x + settings.symbolAnimationOffset.x + shift.x, cell.y + settings.symbolAnimationOffset.y + shift.y,
                    game.Layer("SymbolAnimation"), scale.x * zoom.x, scale.y * zoom.y);
    return !stage.MovieIsDone(movie);
}

}  // namespace rw
