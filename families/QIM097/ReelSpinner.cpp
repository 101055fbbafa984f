// Smart anticipation movies: once anticipation has started in a spin, each reel's topmost bonus symbol plays the reel's
// "B1Smart<r>" movie until the last reel has landed.
#include <set>

#include "common/Game.h"
#include "common/Library/Events.h"
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "common/Library/State.h"
#include "common/Library/Symbol.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// Shared by both stages, from one spin's start to the next.
struct SmartMovies {
    bool anticipationstart = false;
    // Reels, from 1, that have been given their movie this spin.
    std::set<int> antimovie;
};

SmartMovies& SmartOf(Game& game) {
    return game.Ext<SmartMovies>();
}

std::string SmartMovie(int reel) {
    return Cat("B1Smart", reel);
}

// Beside the spin state, which stays current while a movie plays.
Routine PlaySmartMovies(Game& game, int reel, int segment, std::string movie) {
    while (!game.Stage->MovieIsDone(movie)) {
        game.Symbol->Animate(reel, segment, movie, false, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        co_await NextFrame;
    }
}

void HandleReelSpinningStart(Game& game, const EventArgs&) {
    for (int reel = 1; reel <= game.Stage->GetReelCount(); ++reel) game.Stage->RewindMovie(SmartMovie(reel));
    SmartOf(game) = {};
}

// Whichever reel it is: from now on every landed bonus symbol plays.
void HandleAnticipationTrigger(Game& game, const EventArgs&) {
    SmartOf(game).anticipationstart = true;
}

void HandleReelSpinningDone(Game& game, const EventArgs& event) {
    SmartMovies& smart = SmartOf(game);
    if (!smart.anticipationstart) return;
    GameStage& stage = *game.Stage;
    const int landed = event.p1.Int();
    const VisibleSymbolGrid& visible = game.Utility().VisibleSymbols;
    // By index: a variant of the bonus symbol does not play.
    const int bonus = stage.GetBonusSymbol();
    for (int reel = 1; reel <= landed && visible.Has(reel); ++reel)
        for (int segment = 1; segment <= visible[reel].size() && !smart.antimovie.contains(reel); ++segment)
            if (visible[reel][segment] == bonus) {
                CoRoutineHandle(game, PlaySmartMovies(game, reel, segment, SmartMovie(reel)));
                smart.antimovie.insert(reel);
            }
    if (landed != stage.GetReelCount()) return;
    for (const int reel : smart.antimovie) stage.StopMovie(SmartMovie(reel));
}

void Load(Game& game) {
    SpinnerEventHandlers& handlers = game.Ext<SpinnerEventHandlers>();
    handlers.HandleReelSpinningStart = HandleReelSpinningStart;
    handlers.HandleAnticipationTrigger = HandleAnticipationTrigger;
    handlers.HandleReelSpinningDone = HandleReelSpinningDone;
    game.Event->Register("ReelSpinnerStart", handlers.HandleReelSpinningStart);
    game.Event->Register("AnticipationTriggered", handlers.HandleAnticipationTrigger);
    game.Event->Register("ReelSpinnerDone", handlers.HandleReelSpinningDone);
}

const Module module{"ReelSpinner", Load};

}  // namespace
}  // namespace rw
