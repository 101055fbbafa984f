// In a tumbling stage a winning cell whose win animation has ended plays its loop movie to the end before the win cycle.
#include "common/Game.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"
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
    const std::optional<std::string> movie = winCycle->GetMovieForPosition(reel, segment);
    if (movie && self.DrawSymbolMovieAtPosition(reel, segment, *movie) && Tumbling(game)) self.Finished = false;
}

void Load(Game& game) {
    Animate& animate = *game.MainStates.animate;
    animate.ShouldShowWinCycleAnimOnLastFrame.Wrap(ShouldShowWinCycleAnimOnLastFrame);
    animate.ShowWinCycleAnimOnLastFrame = ShowWinCycleAnimOnLastFrame;
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
