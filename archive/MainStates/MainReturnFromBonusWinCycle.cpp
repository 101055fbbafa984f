// The older win cycle after a bonus. Beside the current one: it restores no input of its own, since the return enabled it
// as it moved on; it neither shows the first award's message nor announces rest as it starts; a bonus symbol without a
// movie blinks the win cycle's own sprite; its zoomed movies go one layer above the higher of the symbol animations and
// the bezel; and a super symbol's movie that has ended is rewound with the frame's other movies.
#include <optional>
#include <string>

#include "common/Game.h"
#include "common/Library/SuperSymbolMovies.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    DrawReturnSymbolMovie(self, reel, segment, name, layer, 1);
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.RestoreInput.Clear();
    state.GetSpriteForPosition = game.MainStates.winCycle->GetSpriteForPosition.Get();
    state.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    state.Ext<SuperWinCycle>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolWinMovie;
    game.MainStates.returnFromBonus->AnnounceWinCycle.Clear();
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
