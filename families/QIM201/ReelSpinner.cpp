// The stack anticipation of a reel shows its movie over the reel that anticipates, the next one.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM201/QIM201.h"
#include "features/STACKANTICIPATION/StackAnticipation.h"

namespace rw {
namespace {

void DrawStackMovie(Game& game, int reel) {
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    Settings& settings = ActiveSettings(game);
    // The last reel has no next one to show the movie over.
    if (!settings.reel.Has(reel + 1)) return;
    const StackAnticipation& feature = StackAnticipationOf(game);
    const StackMovie& place = settings.Ext<StackMovie>();
    const CellPoint& top = settings.Cell(reel + 1, 1);
    const double x = top.x + place.AnticipationAnimationOffset.x, y = top.y + place.AnticipationAnimationOffset.y;
    const int layer = game.Layer("SymbolStatic") + 1;
    // Named as the pack names it: by the symbol of the reel before, where there is one, and by the reel that anticipates.
    const std::string movie = StackAnticipationMovie(game, reel), intro = Cat(movie, "Intro");
    GameStage& stage = *game.Stage;
    const auto draw = [&](const std::string& name) {
        stage.DrawMovie(name, x, y, layer, place.AnticipationAnimationScale.x, place.AnticipationAnimationScale.y);
    };
    if (feature.Flag("HAS_INTRO_ASSET") && !stage.MovieIsDone(intro)) return draw(intro);
    draw(movie);
    if (!stage.MovieIsDone(movie)) return;
    if (feature.Flag("LOOP_ANTICIPATION")) return stage.RewindMovie(movie);
    anticipation.antiMovie.Grow(reel) = false;
    anticipation.IsStackAnticipation.Grow(reel) = false;
}

// In place of the pack's update, which draws the movie over the reel whose stop started it.
bool UpdateWithMovieOnTheNextReel(SpinnerUpdate& self) {
    Game& game = self.game;
    const bool done = self.Parent("StackAnticipation.Update").CallFor(self);
    if (const AnticipationHandler* const anticipation = game.AnticipationHandler.get())
        for (int reel = 1; reel <= game.SpinnerState.size(); ++reel)
            if (anticipation->antiMovie.ValueOr(reel, false) && anticipation->IsStackAnticipation.ValueOr(reel, false))
                DrawStackMovie(game, reel);
    return done;
}

void Load(Game& game) {
    StandardSpinner& spinner = *game.StandardSpinner;
    spinner.Update = extendWithId(spinner.Update, "QIM201.Update");
    spinner.Update->exec = UpdateWithMovieOnTheNextReel;
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
