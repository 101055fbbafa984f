// The large movies of the animate and win-cycle states over the cells that an expansion covered.
#include "features/EXPANDINGWILDS/LargeMovies.h"

#include "common/Library/Symbol.h"
#include "common/StateTable.h"
#include "features/EXPANDINGWILDS/ExpandingWilds.h"

namespace rw {
namespace {

// For a covered cell: the large movie at the anchor ("<expansion movie><suffix>", where the symbols' surface has it), and
// an empty name elsewhere under it; nothing for a cell that the stage's last expansion did not cover.
std::optional<std::string> LargeMovieAt(Game& game, int reel, int segment, std::string_view suffix) {
    const Ref<State> found = game.States().Find("ExpandingWildsFeature");
    if (!found) return std::nullopt;
    for (const Ref<Expansion>& expansion : found->As<ExpandingWildsState>().Expansions) {
        if (!expansion->updatedSymbols) continue;
        for (const MoviePosition& position : expansion->MoviePositions) {
            const std::string movie = Cat(AssetName(game, *position.Asset), suffix);
            if (!SymbolSurface(game).MovieExists(movie)) continue;
            for (const CoveredCell& cell : CoveredCells(game, *expansion, position, true))
                if (cell.reel == reel && cell.segment == segment)
                    return reel == position.Reel && segment == position.Segment ? movie : std::string();
        }
    }
    return std::nullopt;
}

// An empty name: the cell lies under a large movie and plays none of its own.
std::optional<std::string> Chosen(std::optional<std::string> large) {
    return large && large->empty() ? std::nullopt : large;
}

std::optional<std::string> AnimateMovie(Previous<&Animate::GetMovieForPosition> previous, Animate& self, int reel, int segment) {
    if (std::optional<std::string> large = LargeMovieAt(self.game, reel, segment, "Animate")) return Chosen(std::move(large));
    return previous(self, reel, segment);
}

std::optional<std::string> WinCycleMovie(Previous<&WinCycle::GetMovieForPosition> previous, WinCycle& self, int reel, int segment) {
    if (std::optional<std::string> large = LargeMovieAt(self.game, reel, segment, "WinCycle")) return Chosen(std::move(large));
    return previous(self, reel, segment);
}

}  // namespace

void UseLargeAnimateMovie(Animate& animate) {
    animate.GetMovieForPosition.Wrap(AnimateMovie);
}

void UseLargeWinCycleMovie(WinCycle& winCycle) {
    winCycle.GetMovieForPosition.Wrap(WinCycleMovie);
}

}  // namespace rw
