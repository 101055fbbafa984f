// The chosen symbol's scatter frame loops for as long as the award shows, in the main stage: the bonus copy of the win cycle
// keeps the framework's drawing.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"

namespace rw::QIM196 {
namespace {

constexpr std::string_view WinFrame = "FeatureFrame_Win";

void LoopWinFrame(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                  std::optional<int> layer) {
    previous(self, reel, segment, name, layer);
    if (self.game.StageName() == "Main" && self.game.Stage->MovieIsDone(WinFrame)) self.MoviesToRewind.insert(std::string(WinFrame));
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawSymbolMovieAtPosition.Wrap(LoopWinFrame);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw::QIM196
