// In the win cycle of either stage the chosen symbol's wins carry the frame's win-cycle movie, by the stage's own choice.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/StageUtility.h"
#include "families/QIM085/QIM085.h"

namespace rw {
namespace {

constexpr std::string_view FrameMovie = "FeatureFrameWinCycle";

void RewindTheFrame(Previous<&State::OnStateStart> previous, State& self, State* last) {
    previous(self, last);
    self.game.SymbolDrawObject->RewindMovie(FrameMovie);
}

void FrameTheChoice(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment, std::string_view name,
                    std::optional<int> layer) {
    previous(self, reel, segment, name, layer);
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (symbol && *symbol == StageChoice(game)) previous(self, reel, segment, FrameMovie, layer);
}

void Load(Game& game) {
    WinCycle& winCycle = *game.MainStates.winCycle;
    winCycle.OnStateStart.Wrap(RewindTheFrame);
    winCycle.DrawSymbolMovieAtPosition.Wrap(FrameTheChoice);
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
