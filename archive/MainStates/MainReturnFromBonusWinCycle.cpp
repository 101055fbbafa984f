// The older win cycle after a bonus. Beside the current one: it restores no input of its own, since the return enabled it
// as it moved on; it neither shows the first award's message nor announces rest as it starts; a bonus symbol without a
// movie blinks the win cycle's own sprite; its zoomed movies go one layer above the higher of the symbol animations and
// the bezel; and a super symbol's movie that has ended is rewound with the frame's other movies.
#include <optional>
#include <string>

#include "archive/MainStates/OlderWinCycle.h"
#include "common/Game.h"
#include "common/Library/SuperSymbols.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/ReturnFromBonus.h"
#include "common/MainStates/WinCycle.h"

namespace rw {
namespace {

void DrawSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view name, std::optional<int> layer) {
    DrawReturnSymbolMovie(self, reel, segment, name, layer, 1);
}

void DrawSuperSymbolMovieAtPosition(WinCycle& self, int reel, int segment, std::string_view movie, SuperSize size) {
    if (!self.game.Symbol->Ext<SuperDraw>().Animate(reel, segment, movie, size, std::nullopt, std::nullopt))
        self.MoviesToRewind.insert(std::string(movie));
}

void Load(Game& game) {
    WinCycle& state = *game.MainStates.returnFromBonusWinCycle;
    state.RestoreInput.Clear();
    state.GetSpriteForPosition = game.MainStates.winCycle->GetSpriteForPosition.Get();
    state.DrawSymbolMovieAtPosition = DrawSymbolMovieAtPosition;
    state.Ext<OlderWinCycle>().DrawSuperSymbolMovieAtPosition = DrawSuperSymbolMovieAtPosition;
    game.MainStates.returnFromBonus->AnnounceWinCycle.Clear();
}

const Module module{"MainStates/MainReturnFromBonusWinCycle", Load};

}  // namespace
}  // namespace rw
