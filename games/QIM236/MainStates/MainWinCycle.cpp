// A winning cell's movie, zoomed, lies one layer above the symbol movies and the bezel whatever the layout's offset says.
// The bonus symbol's own movie plays once: when it is done the cell shows the symbol's still.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/CellMovie.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int>) {
    Game& game = self.game;
    const CellMovie place = PlaceCellMovie(self, reel, segment, name, std::nullopt, {.zoomLayerOffset = 1});
    if (name.empty()) return;
    const bool bonusMovieDone = name == game.Stage->GetSymbolName(game.Stage->GetBonusSymbol()) && game.Stage->MovieIsDone(name);
    AnimateCellMovie(self, reel, segment, name, place, {}, bonusMovieDone);
}

void Load(Game& game) {
    game.MainStates.winCycle->DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
}

const Module module{"MainStates/MainWinCycle", Load};

}  // namespace
}  // namespace rw
