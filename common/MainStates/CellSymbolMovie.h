#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "common/Library/Generations.h"
#include "core/Maybe.h"

namespace rw {

struct Game;
struct GameStage;
struct Surface;

// The movie named after the symbol that the cell shows, where `surface` has it; none for a cell off the grid. The animate
// state asks the symbol drawing surface; a layer may ask the stage.
std::optional<std::string> CellSymbolMovie(Game& game, Surface& surface, int reel, int segment);

// A state's movies for its cells where only the symbol's name and the symbol surface's movies decide them (a body of
// GetMovieForPosition of the library's): one per symbol, kept across frames while the stage, the surface and their
// generations stay. `state.Ext<KeptSymbolMovies>()`.
class KeptSymbolMovies {
public:
    // Whether the kept movies hold for the game's stage and symbol surface, which must name the symbols and find the movies
    // from the host, unwatched; what was learnt under another stage, surface or generations is forgotten.
    bool Hold(Game& game);
    // The symbol's movie (a symbol from 0), from `ask()` at its first use since it was forgotten; null for none. Learnt in
    // place, so that steady play allocates nothing.
    template <class Ask>
    const std::string* Of(int symbol, Ask ask) {
        if (std::size_t(symbol) >= symbols_.size()) symbols_.resize(symbol + 1);
        Answer& answer = symbols_[symbol];
        if (!answer.asked) answer.movie = ask(), answer.asked = true;
        return answer.movie ? &*answer.movie : nullptr;
    }

private:
    struct Answer {
        bool asked = false;
        Maybe<std::string> movie;
    };
    const GameStage* stage_ = nullptr;
    const Surface* surface_ = nullptr;
    Generations generations_;
    std::vector<Answer> symbols_;
};

}  // namespace rw
