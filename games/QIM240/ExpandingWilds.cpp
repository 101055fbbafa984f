// Every cell under an expansion fades by its reel's distance from the wild, the wild's own cell included; with cascading
// movies each cell of a later wild waits the previous wild's movie once more. Completed movies that hold their last frame lie
// under the playing one, and the banner area is free again, on the logo, once the expansions end.
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "core/Text.h"

namespace rw {
namespace {

// The distance keys are signed: SYMBOL1 lies left of the wild, SYMBOL-1 right of it.
void TimeFades(Previous<&State::OnStateStart> previous, State& self, State* before) {
    previous(self, before);
    Game& game = self.game;
    ExpandingWildsState& state = self.As<ExpandingWildsState>();
    const bool cascade = ExpandingConfig(game).IsTrue("CASCADE_EXPANSION_MOVIES");
    double wait = 0;
    for (const Ref<Expansion>& expansion : state.Expansions) {
        const List<MoviePosition>& wilds = expansion->MoviePositions;
        for (int index = 1; index <= wilds.size(); ++index) {
            const MoviePosition& wild = wilds[index];
            // Once a cell, not once a wild: each cell of a later wild waits the movie before it once more than the last.
            // The cells lie along the wild's row, whichever way the pack would grow the trigger.
            const int step = wild.StartReel > expansion->EndReel ? -1 : 1;
            for (int reel = wild.StartReel; reel != expansion->EndReel + step; reel += step) {
                if (cascade && index > 1) wait += game.Stage->GetMovieDuration(AssetName(game, *wilds[index - 1].Asset));
                StartFade(game, reel, wild.Segment, state.startTime + wait, wild.StartReel - reel);
            }
        }
    }
}

// The banner area is unfrozen even where the list has no "Logo"; the banner manager then says so.
void BackToLogo(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.BannerManager->GoTo("Logo", false);
}

bool Present(Component& movie, int layer) {
    movie.Present(0, layer);
    return movie.Ext<CellPlace>().finished;
}

// A completed movie gives way to its loop: one loop on every cell of its row that the expansion covers, or the loop of its
// size over its own cell; the loop starts again whenever it ends.
void DrawLoop(Game& game, const Expansion& expansion, const MoviePosition& wild) {
    const Tree& cascade = ExpandingConfig(game);
    const std::optional<std::string_view> stem = cascade.FindText("CASCADE.POST_LOOP_MOVIE");
    if (!stem) return;
    std::string loop(*stem);
    if (cascade.IsTrue("CASCADE.POST_LOOP_MOVIE_SINGLE")) {
        const int step = wild.StartReel > expansion.EndReel ? -1 : 1;
        for (int reel = wild.StartReel; reel != expansion.EndReel + step; reel += step)
            game.Symbol->Animate(reel, wild.Segment, loop, false);
    } else {
        loop = Cat(loop, wild.Expansion);
        game.Symbol->Animate(wild.Reel, wild.Segment, loop, false);
    }
    if (game.Stage->MovieIsDone(loop)) game.Stage->RewindMovie(loop);
}

// One movie at a time, each starting the frame after the one before ends; the completed ones stay, on their last frame
// under the playing one or as their loops.
bool CascadeMovies(Expansion& self, double timeElapsed) {
    Game& game = self.game;
    List<MoviePosition>& wilds = self.MoviePositions;
    bool finished = true;
    if (wilds.Has(self._currentAssetIndex)) {
        MoviePosition& current = wilds[self._currentAssetIndex];
        if (current.Sound) current.Sound->Present(timeElapsed, 0);
        if (!Present(*current.Asset, ExpansionLayer(game)) || ++self._currentAssetIndex <= wilds.size()) finished = false;
    }
    const bool hold = ExpandingConfig(game).IsTrue("CASCADE.HOLD_EXPAND_MOVIE");
    for (int done = 1; done < self._currentAssetIndex && done <= wilds.size(); ++done) {
        if (hold)
            Present(*wilds[done].Asset, game.Layer("SymbolAnimation"));
        else
            DrawLoop(game, self, wilds[done]);
    }
    return finished;
}

void Load(Game& game) {
    ExpandingWildsState& state = *ExpandingWildsOf(game).State;
    state.OnStateStart.Wrap(TimeFades);
    state.OnStateEnd.Wrap(BackToLogo);
    state.Expansions[1]->ProcessCascadingMovies = CascadeMovies;
}

const Module module{"ExpandingWilds", Load};

}  // namespace
}  // namespace rw
