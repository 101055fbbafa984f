// After the free games the main win cycle loops the tall wild at its reel's top cell, and the bonus symbol plays its own
// win-cycle movie.
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void WildAtTopBonusOwnMovie(Previous<&WinCycle::DrawSymbolMovieAtPosition> previous, WinCycle& self, int reel, int segment,
                            std::string_view movie, std::optional<int> layer) {
    GameStage& stage = *self.game.Stage;
    if (movie == "WWLoop") return previous(self, reel, 1, movie, layer);
    if (movie == stage.GetSymbolName(stage.GetBonusSymbol())) return previous(self, reel, segment, "SBWincycle", layer);
    previous(self, reel, segment, movie, layer);
}

void Load(Game& game) {
    game.MainStates.returnFromBonusWinCycle->DrawSymbolMovieAtPosition.Wrap(WildAtTopBonusOwnMovie);
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
