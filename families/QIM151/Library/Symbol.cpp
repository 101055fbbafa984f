// The symbol movies: the HP1 movies sit at the layout's HP1 offset, "Scatter" movies take the layout's animation scale, and
// the added scales of a pop-up do not scale the offsets. Movies are drawn on the stage itself.
#include "common/Library/Symbol.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

// The result is true while the movie still has frames to play. A movie that does not exist gives
// false just like a finished one, so a caller that waits for the end is not held up by it.
bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int> depth,
             std::optional<double> scaleX, std::optional<double> scaleY, std::optional<double> x, std::optional<double> y) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) return false;
    Settings& settings = ActiveSettings(game);
    AssetProperties properties = self.GetAnimationProperties(movie);
    Point offset{properties.x, properties.y};
    // The extra offset follows the symbol visible in the cell, not the movie's name. With no
    // visible symbol there, only the movie's own offset counts.
    const int* const visible = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (visible)
        if (const auto found = settings.symbolOffsets.find(stage.GetSymbolName(*visible));
            found != settings.symbolOffsets.end() && found->second.animationOffset)
            offset.x += found->second.animationOffset->x, offset.y += found->second.animationOffset->y;
    const CellPoint& cell = settings.Cell(reel, segment);
    double atX = cell.x + settings.symbolAnimationOffset.x + offset.x, atY = cell.y + settings.symbolAnimationOffset.y + offset.y;
    // An oversize movie starts half a cell further left and up.
    if (oversize) atX -= settings.symbolWidth / 2, atY -= settings.symbolHeight / 2;
    // This replaces the movie's own scales, so it must stay ahead of the pop-up's factors below,
    // which would otherwise be lost.
    if (movie.find("Scatter") != std::string_view::npos) {
        const double bridge = XBridgeScale(game);
        properties.scaleX = settings.symbolAnimationScale.x * bridge, properties.scaleY = settings.symbolAnimationScale.y * bridge;
    }
    // Each axis needs both its factor and its shift, and an oversize movie takes neither. A scale
    // of 2 with a factor of 1.5 draws at 3, while the shift is added as it is.
    if (scaleX && x && !oversize) properties.scaleX *= *scaleX, atX += *x;
    if (scaleY && y && !oversize) properties.scaleY *= *scaleY, atY += *y;
    // The test looks for the text anywhere in the name, so DHP1 and THP1 movies get the offset
    // too.
    if (movie.find("HP1") != std::string_view::npos) {
        host::Scenes& scenes = LayoutScenes(game);
        atX += scenes.GetSceneFloat("HP1_OFFSET", "X"), atY += scenes.GetSceneFloat("HP1_OFFSET", "Y");
    }
    stage.DrawMovie(movie, atX, atY, depth.value_or(game.Layer("SymbolAnimation")), properties.scaleX, properties.scaleY, {}, nullptr);
    return !stage.MovieIsDone(movie);
}

void Load(Game& game) {
    game.Symbol->Animate = Animate;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw::QIM151
