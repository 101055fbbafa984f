// The stack anticipation of a reel shows its movie over the reel that anticipates, the next one.
#include "common/Game.h"
#include "common/Library/Reel.h"
#include "common/Library/Settings.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/StageUtility.h"
#include "families/QIM201/QIM201.h"

namespace rw {
namespace {

std::string MovieName(Game& game, const Tree& config, int reel) {
    std::string name(config.Text("ASSET_BASE", ""));
    // The symbol of the run: the top cell of the reel before; none before the first reel.
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    if (config.IsSet("MOVIE.PER_MAJOR") && visible.Has(reel - 1) && visible[reel - 1].Has(1))
        name += game.Stage->GetSymbolName(visible[reel - 1][1]);
    if (config.IsSet("MOVIE.PER_REEL")) name += Cat(reel + 1);
    return name;
}

void DrawStackMovie(Game& game, const Tree& config, int reel) {
    AnticipationHandler& anticipation = *game.AnticipationHandler;
    Settings& settings = ActiveSettings(game);
    // The last reel has no next one to show the movie over.
    if (!settings.reel.Has(reel + 1)) return;
    const StackMovie& place = settings.Ext<StackMovie>();
    const CellPoint& top = settings.Cell(reel + 1, 1);
    const double x = top.x + place.AnticipationAnimationOffset.x, y = top.y + place.AnticipationAnimationOffset.y;
    const int layer = game.Layer("SymbolStatic") + 1;
    const std::string movie = MovieName(game, config, reel), intro = Cat(movie, "Intro");
    GameStage& stage = *game.Stage;
    const auto draw = [&](const std::string& name) {
        stage.DrawMovie(name, x, y, layer, place.AnticipationAnimationScale.x, place.AnticipationAnimationScale.y);
    };
    if (config.IsSet("HAS_INTRO_ASSET") && !stage.MovieIsDone(intro)) return draw(intro);
    draw(movie);
    if (!stage.MovieIsDone(movie)) return;
    if (config.IsSet("LOOP_ANTICIPATION")) return stage.RewindMovie(movie);
    anticipation.antiMovie.Grow(reel) = false;
    anticipation.IsStackAnticipation.Grow(reel) = false;
}

bool UpdateWithMovieOnTheNextReel(SpinnerUpdate& self) {
    Game& game = self.game;
    const bool done = self.Parent("QIM201.Update").CallFor(self);
    if (const AnticipationHandler* const anticipation = game.AnticipationHandler.get()) {
        const Tree& config = game.LYT.Find("FEATURE.STACK_ANTICIPATION_CONFIG");
        for (int reel = 1; reel <= game.SpinnerState.size(); ++reel)
            if (anticipation->antiMovie.ValueOr(reel, false) && anticipation->IsStackAnticipation.ValueOr(reel, false))
                DrawStackMovie(game, config, reel);
    }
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
