// The win movies come from the stage's own assets, on the animation layer, zoom one layer above the bezel, and the bonus
// symbol's movie is rewound like the others.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

// Every movie starts from the animation layer, whatever layer the caller asks for.
void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    DrawWinSymbolMovie(self, reel, segment, name, std::nullopt,
                       {.owner = &*self.game.Stage, .zoomLayerOffset = 1, .holdBonusMovie = false});
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
