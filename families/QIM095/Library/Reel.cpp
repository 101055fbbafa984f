// The landing movies of the bonus symbols: each plays its intro in the cell, then its loop where the layout's SMART_ANIM
// places it. The reel holds the spin only while every intro on it still plays.
#include "common/Library/Reel.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void DrawLoopAtScenePoint(Game& game, std::string_view loop, int reel, int segment, double y) {
    host::Scenes& scenes = LayoutScenes(game);
    const CellPoint& cell = ActiveSettings(game).Cell(reel, segment);
    GameStage& stage = *game.Stage;
    stage.DrawMovie(loop, cell.x + scenes.GetSceneFloat("SMART_ANIM", "OFFSETX"),
                    cell.y + scenes.GetSceneFloat("SMART_ANIM", "OFFSETY") + y, game.Layer("SymbolAnimation"),
                    scenes.GetSceneFloat("SMART_ANIM", "SCALEX"), scenes.GetSceneFloat("SMART_ANIM", "SCALEY"));
    if (stage.MovieIsDone(loop)) stage.RewindMovie(loop);
}

// A bonus symbol counts as found even without movies of its own; one ended intro ends the reel's wait.
bool DrawSmartMovies(SmartAnimation& self, SpinRecord& record, const Column& visible, bool) {
    Game& game = self.game;
    bool animating = true, found = false;
    if (game.LYT.Has("SPINNER.ANTICIPATION.SMART_MOVIE")) {
        const int bonus = game.Stage->GetBonusSymbol();
        for (int s = 1; s <= visible.size(); ++s) {
            if (game.Stage->GetBasicSymbolType(visible[s]) != bonus) continue;
            const double y = self.GetYOffset(record, s);
            if (!game.Reel->AnimateSymbol(record.reelIndex, s, self.GetSmartIntroMovie(visible[s], record), 0, y)) {
                animating = false;
                DrawLoopAtScenePoint(game, self.GetSmartLoopMovie(visible[s], record), record.reelIndex, s, y);
            }
            found = true;
        }
    }
    if (!found) animating = false;
    return animating && game.LYT.IsSet("SPINNER.ANTICIPATION.SMART_MOVIE.WAIT_FOR_ANIMATIONS");
}

void Load(Game& game) {
    game.Reel->DrawSmartAnimation->exec = DrawSmartMovies;
}

const Module module{"Library/Reel", Load};

}  // namespace
}  // namespace rw
