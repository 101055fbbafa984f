// The animate state runs the pan clock: winning super symbols that stick out of the reels slide over its first 2 s until
// their hidden rows show. Majors play single-source movies; wild super symbols play their split art when one row shows; a
// playing super-symbol movie hides the static beneath it.
#include "common/Library/Stage.h"
#include "common/Library/VisibleSymbolAttr.h"
#include "common/MainStates/Animate.h"
#include "families/QIM060/QIM060.h"
#include "families/QIM068/QIM068.h"

namespace rw {
namespace {

constexpr std::string_view Id = "QIM068.animate";

Ref<State> Frame(Previous<&State::exec> previous, State& self) {
    AdvancePan(self.game);
    return previous(self);
}

void OnStateStart(Previous<&State::OnStateStart> previous, State& state, State* last) {
    previous(state, last);
    StartPan(state.game);
}

void OnStateEnd(Previous<&State::OnStateEnd> previous, State& state, State* next) {
    EndPan(state.game);
    previous(state, next);
}

// Only a Major takes the single-source movie here; a lone Wild plays its own.
std::optional<std::string> GetMovieForPosition(Animate& self, int reel, int segment) {
    Game& game = self.game;
    const int* const symbol = FindCell(game.Utility().VisibleSymbols, reel, segment);
    if (!symbol) return std::nullopt;
    std::string movie = game.Stage->GetSymbolName(*symbol);
    if (game.Symbol->Attr(*symbol, "Major") && TakesSingleSourceArt(game, *symbol)) movie += "_SS";
    if (!game.Stage->MovieExists(movie)) return std::nullopt;
    return movie;
}

std::optional<std::string> GetSuperSymbolMovie(Previous<&SuperAnimate::GetSuperSymbolMovie> previous, Animate& self, int reel, int row) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
    if (!found.reel) return previous(self, reel, row);
    const SuperSymbolInfo info = supers.GetSuperSymbol(*found.reel, found.segment);
    if (!game.Symbol->Attr(info.symbol, "Wild")) return previous(self, reel, row);
    const std::optional<std::string> split = SplitWildRow(game, *found.reel, found.segment, info.size);
    const std::string movie = split ? Cat("WW", *split) : info.name;
    for (const auto& [name, entries] : self.Ext<SuperAnimate>().SuperSymbolMovies)
        for (const SuperMovieEntry& entry : entries)
            if (entry.reel == *found.reel && entry.segment == found.segment) return std::nullopt;
    self.Ext<SuperAnimate>().SuperSymbolMovies[movie].push_back({*found.reel, found.segment, info.size});
    return movie;
}

bool DrawSuperSymbolMovieAtPosition(Previous<&SuperAnimate::DrawSuperSymbolMovieAtPosition> previous, Animate& self, int reel, int row,
                                    std::string_view movie, SuperSize size) {
    // Hiding row 1 under a block from above also stops the above-row drawer for the reel.
    self.game.VisibleSymbolAttr->Hide(reel, std::max(row, 1));
    return previous(self, reel, row, movie, size);
}

void Load(Game& game) {
    game.MainStates.animate = extendWithId(game.MainStates.animate, Id);
    Animate& animate = *game.MainStates.animate;
    animate.exec.Wrap(Frame);
    animate.OnStateStart.Wrap(OnStateStart);
    animate.OnStateEnd.Wrap(OnStateEnd);
    animate.GetMovieForPosition = GetMovieForPosition;
    SuperAnimate& supers = animate.Ext<SuperAnimate>();
    supers.GetSuperSymbolMovie.Wrap(GetSuperSymbolMovie);
    supers.DrawSuperSymbolMovieAtPosition.Wrap(DrawSuperSymbolMovieAtPosition);
}

const Module module{"MainStates/MainAnimate", Load};

}  // namespace
}  // namespace rw
