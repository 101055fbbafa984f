// The family's symbol movies: every one is drawn from the stage's own assets with the family's extra offset, and the bonus
// stack is drawn whole at its own scale while other stacks are cut from movies as wide as the reel window.
#include "common/Library/Symbol.h"

#include <cmath>

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Platform.h"
#include "families/QIM129/QIM129.h"
#include "features/STACKS/Stacks.h"

namespace rw {
namespace {

// The layer, the extra scale and the extra offset that callers pass have no effect.
bool Animate(Symbol& self, int reel, int segment, std::string_view movie, bool oversize, std::optional<int>, std::optional<double>,
             std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    if (!stage.MovieExists(movie)) return false;
    const Settings& settings = *game.Settings2;
    const AssetProperties properties = self.GetAnimationProperties(movie);
    const Point& extra = BonusStackSettingsOf(game).SymbolAnimationOffset;
    const CellPoint& cell = settings.Cell(reel, segment);
    double x = cell.x + settings.symbolAnimationOffset.x + extra.x + properties.x;
    double y = cell.y + settings.symbolAnimationOffset.y + extra.y + properties.y;
    if (oversize) {
        x -= settings.symbolWidth / 2;
        y -= settings.symbolHeight / 2;
    }
    stage.DrawMovie(movie, x, y, game.Layer("SymbolAnimation"), properties.scaleX, properties.scaleY);
    return !stage.MovieIsDone(movie);
}

bool AnimateCroppedSuperStack(Symbol& self, const SuperStack& stack, std::string_view movie, std::optional<int>, std::optional<double>,
                              std::optional<double>, std::optional<double>, std::optional<double>, std::optional<double>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const Settings& settings = *game.Settings2;
    const int layer = game.Layer("SymbolAnimation");
    const CellPoint& first = settings.Cell(stack.startReel, 1);
    if (movie == Cat(BonusSymbolName, "SuperStack")) {
        const BonusStackSettings& bonus = BonusStackSettingsOf(game);
        return stage.DrawMovie(movie, first.x + bonus.BonusStackOffset.x, settings.reelStripStart.y + bonus.BonusStackOffset.y, layer,
                               bonus.BonusStackScale.x, bonus.BonusStackScale.y);
    }
    const double width = stage.GetMovieWidth(movie), height = stage.GetMovieHeight(movie);
    if (width <= 0 || height <= 0) return false;
    const Area& window = game.Platform->Settings->reelArea;
    if (window.width <= 0 || window.height <= 0) return false;
    const double scaleX = window.width / width, scaleY = window.height / height;
    const CellPoint& last = settings.Cell(stack.startReel + stack.width - 1, 1);
    const double length = std::floor((last.x + settings.symbolWidth - first.x) / scaleX + 0.5);
    const Rect source{.left = width / 2 - length / 2, .top = 0, .right = width / 2 + length / 2, .bottom = height};
    return stage.DrawMovie(movie, first.x, settings.reelStripStart.y, layer, scaleX, scaleY, {}, &source);
}

void Load(Game& game) {
    game.Symbol->Animate = Animate;
    SuperStackDrawingOf(game).AnimateCroppedSuperStack = AnimateCroppedSuperStack;
}

const Module module{"Library/Symbol", Load};

}  // namespace
}  // namespace rw
