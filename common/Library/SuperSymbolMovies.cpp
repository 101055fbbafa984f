// The registry of a win presentation's super symbols, and the win cycle's drawing and rewinding of them.
#include "common/Library/SuperSymbolMovies.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/Library/VisibleSymbolAttr.h"

namespace rw {

SuperAnimate& SuperMovies(Game& game) {
    return game.MainStates.animate->Ext<SuperAnimate>();
}

List<SuperMovieEntry>& SuperAnimate::EntriesOf(const std::string& movie) {
    if (const auto found = SuperSymbolMovies.find(movie); found != SuperSymbolMovies.end()) return found->second;
    if (spare.entries.empty()) return SuperSymbolMovies[movie];
    Movies::node_type entry = std::move(spare.entries.back());
    spare.entries.pop_back();
    entry.key() = movie;
    entry.mapped().clear();
    return SuperSymbolMovies.insert(std::move(entry)).position->second;
}

void SuperAnimate::Keep(Movies& movies) {
    // Spares that no entry took are let go, so that a layer's entries made past EntriesOf do not pile up.
    spare.entries.clear();
    while (!movies.empty()) spare.entries.push_back(movies.extract(movies.begin()));
}

std::optional<std::string> EnterSuperSymbolMovie(Animate& self, int reel, int row) {
    auto found = CoveringSuperSymbol(self.game, reel, row);
    if (!found || !EnterOnce(self.Ext<SuperAnimate>().EntriesOf(found->first), found->second)) return std::nullopt;
    return std::move(found->first);
}

void ProcessSuperSymbolMovies(Animate& self) {
    SuperAnimate& supers = self.Ext<SuperAnimate>();
    // A layer's drawing may break the symbols up, which does not touch the registry.
    const auto registry = supers.SuperSymbolMovies;
    for (const auto& [movie, entries] : registry)
        for (const SuperMovieEntry& entry : entries) {
            if (supers.DrawSuperSymbolMovieAtPosition(entry.reel, entry.segment, movie, entry.size)) self.Finished = false;
            self.MoviesToRewind.insert(movie);
        }
}

// The registry keeps its entries' room: an award without super symbols leaves it empty, and the spares as they are.
void DrawEnteredSuperSymbols(WinCycle& self, bool hideStatics, bool remembersMarks) {
    Game& game = self.game;
    SuperAnimate& registry = SuperMovies(game);
    if (registry.SuperSymbolMovies.empty()) return;
    SuperWinCycle& supers = self.Ext<SuperWinCycle>();
    SuperAnimate::Movies entries = std::exchange(registry.SuperSymbolMovies, {});
    for (const auto& [movie, places] : entries)
        for (const SuperMovieEntry& place : places) {
            supers.DrawSuperSymbolMovieAtPosition(place.reel, place.segment, Cat(movie, supers.SuperSymbolExtension), place.size);
            if (!hideStatics) continue;
            if (!game.HiddenSSTable.empty()) {
                bool& hidden = game.HiddenSSTable[place.reel][place.segment];
                if (!hidden && remembersMarks) supers.hiddenByMovie.insert({place.reel, place.segment});
                hidden = true;
            }
            // An entry in the rows above the window has no cell of its own there.
            if (place.segment > 0) game.VisibleSymbolAttr->Hide(place.reel, place.segment);
        }
    registry.Keep(entries);
}

void DrawSuperSymbolWinMovie(WinCycle& self, int reel, int row, std::string_view movie, SuperSize size) {
    if (!self.game.Symbol->Ext<SuperDraw>().Animate(reel, row, movie, size, std::nullopt, std::nullopt))
        self.MoviesToRewind.insert(std::string(movie));
}

void RewindAwardMovies(CycleAward& self, WinCycle& state, int previous) {
    Game& game = self.game;
    if (state.ShouldDoContinuousAnimation() || previous == game.Utility().CurrentAward) return;
    const Award* const award = game.CurrentAct().awards.Find(previous);
    if (!award || (state.ContinuousBonusAnimation && game.Symbol->Attr(award->type, "Bonus"))) return;
    SuperAnimate& registry = SuperMovies(game);
    for (const host::Cell& cell : award->involved)
        if (const std::optional<std::string> movie = state.GetMovieForPosition(cell.reel + 1, cell.segment + 1))
            SymbolSurface(game).RewindMovie(*movie);
        else
            registry.GetSuperSymbolMovie(cell.reel + 1, cell.segment + 1);
    const std::string& suffix = state.Ext<SuperWinCycle>().SuperSymbolExtension;
    for (const auto& entry : std::exchange(registry.SuperSymbolMovies, {})) game.Stage->RewindMovie(Cat(entry.first, suffix));
}

}  // namespace rw
