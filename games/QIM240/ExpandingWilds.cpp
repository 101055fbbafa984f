// Every cell under an expansion fades by its reel's distance from the wild, the wild's own cell included; with cascading
// movies each cell of a later wild waits the previous wild's movie once more. Completed movies that hold their last frame lie
// under the playing one, and the banner area is free again, on the logo, once the expansions end.
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

#include "common/Game.h"
#include "common/Library/Banners.h"
#include "common/Library/Stage.h"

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
            for (const CoveredCell& cell : CoveredCells(game, *expansion, wild, true)) {
                if (cascade && index > 1) wait += game.Stage->GetMovieDuration(AssetName(game, *wilds[index - 1].Asset));
                StartFade(game, cell.reel, cell.segment, state.startTime + wait, wild.StartReel - cell.reel);
            }
        }
    }
}

// The banner area is unfrozen even where the list has no "Logo"; the banner manager then says so.
void BackToLogo(Previous<&State::OnStateEnd> previous, State& self, State* next) {
    previous(self, next);
    self.game.BannerManager->GoTo("Logo", false);
}

int UnderThePlayingMovie(Expansion& self) {
    return self.game.Layer("SymbolAnimation");
}

void Load(Game& game) {
    ExpandingWildsState& state = *ExpandingWildsOf(game).State;
    state.OnStateStart.Wrap(TimeFades);
    state.OnStateEnd.Wrap(BackToLogo);
    state.Expansions[1]->HeldMovieLayer = UnderThePlayingMovie;
}

const Module module{"ExpandingWilds", Load};

}  // namespace
}  // namespace rw
