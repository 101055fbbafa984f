// In a tumbling stage a winning cell whose win animation has ended plays its loop movie to the end before the win cycle.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
#include "common/MainStates/WinCycleDrawing.h"
#include "common/StageUtility.h"
#include "features/TUMBLING/Tumbling.h"

namespace rw {
namespace {

bool ShouldShowWinCycleAnimOnLastFrame(Previous<&Animate::ShouldShowWinCycleAnimOnLastFrame> previous, Animate& self) {
    return Tumbling(self.game) || previous(self);
}

void ShowWinCycleAnimOnLastFrame(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const Ref<WinCycle> winCycle = game.StageState(&StageStates::winCycle);
    if (!winCycle) return;
    bool playing = false;
    // The library's win movie is one of the symbol assets, and its known answer needs no copy.
    if (GivesSymbolAssetMovies(*winCycle)) {
        const CellWinMovie movie(*winCycle, reel, segment);
        playing = movie.Get() && DrawFoundSymbolMovie(self, reel, segment, *movie.Get());
    } else if (const std::optional<std::string> movie = winCycle->GetMovieForPosition(reel, segment)) {
        playing = self.DrawSymbolMovieAtPosition(reel, segment, *movie);
    }
    if (playing && Tumbling(game)) self.Finished = false;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.ShouldShowWinCycleAnimOnLastFrame.Wrap(ShouldShowWinCycleAnimOnLastFrame);
    animate.ShowWinCycleAnimOnLastFrame = ShowWinCycleAnimOnLastFrame;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
