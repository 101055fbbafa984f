#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Library/SuperSymbols.h"
#include "common/MainStates/Animate.h"
#include "common/MainStates/WinCycle.h"

// The super symbols of a win presentation: the registry of the winning super symbols and their movies, which the animate
// state keeps and the win cycles fill and empty every frame, each super symbol playing one movie over its visible part
// however many of its cells an award involves. The same in both generations and the super-symbol pack.
namespace rw {

// What an animate state adds: `animate.Ext<SuperAnimate>()`; the main state's registry is the one that all states share.
struct SuperAnimate : Extension<Animate> {
    // Art name -> the super symbols that play it.
    using Movies = std::map<std::string, List<SuperMovieEntry>, std::less<>>;
    Movies SuperSymbolMovies;
    // Entries of the registry after a frame emptied it, with their room, for the next frames' entries; a copy starts with none.
    struct Spare {
        Spare() = default;
        Spare(const Spare&) {}
        Spare& operator=(const Spare&) { return *this; }
        std::vector<Movies::node_type> entries;
    } spare;

    // The registry's super symbols that play the movie, a spare entry made into the movie's where it has none yet.
    List<SuperMovieEntry>& EntriesOf(const std::string& movie);
    // Keeps the entries of an emptied registry, `movies`, as the spares in place of any left.
    void Keep(Movies& movies);

    // The art name for the first cell of a super symbol not yet registered, else nothing.
    HOOK(GetSuperSymbolMovie, std::optional<std::string>(int reel, int row));
    // True while the movie plays.
    HOOK(DrawSuperSymbolMovieAtPosition, bool(int reel, int row, std::string_view movie, SuperSize size));
    HOOK(ProcessSuperSymbols, void());
};

// What the win cycles add: `winCycle.Ext<SuperWinCycle>()`.
struct SuperWinCycle : Extension<WinCycle> {
    // The suffix of a super symbol's win-cycle movie.
    std::string SuperSymbolExtension = "WinCycle";
    // The indicators that this win cycle hid while their movies played, where it shows them again when it ends.
    std::set<std::pair<int, int>> hiddenByMovie;
    HOOK(DrawSuperSymbolMovieAtPosition, void(int reel, int row, std::string_view movie, SuperSize size));
    // DrawAward's step between the award's cells and the continuous animation, so that the super symbols lie under what
    // follows; empty here, where layers draw them after the whole award.
    HOOK(DrawAwardSuperSymbols, void());
};

// The registry of super symbols in the win presentation: the main animate state's.
SuperAnimate& SuperMovies(Game& game);

// The registry's bodies of an animate state: the covering super symbol of a cell entered once, under its art; and every
// entered super symbol's movie drawn, holding the state while one plays and rewound when the state ends.
std::optional<std::string> EnterSuperSymbolMovie(Animate& self, int reel, int row);
void ProcessSuperSymbolMovies(Animate& self);

// The win cycle's drawing of the super symbols that an award's cells entered: each super symbol's win-cycle movie once, and
// the registry emptied for the next frame. Where `hideStatics`, each one's static is marked hidden (in a table that has
// rows: `hiddenByMovie` keeps those it marked where `remembersMarks`) and its indicator's cell hidden.
void DrawEnteredSuperSymbols(WinCycle& self, bool hideStatics, bool remembersMarks);
// The win cycle's movie of a super symbol over its visible part; one that has ended is rewound with the frame's other movies.
void DrawSuperSymbolWinMovie(WinCycle& self, int reel, int row, std::string_view movie, SuperSize size);
// The win cycle's rewind of the award shown before, once another shows: its cells' movies, and the win-cycle movies of the
// super symbols that cover its cells without a movie of their own; none under the continuous animation, nor for the bonus
// symbol's award while the bonus animates on.
void RewindAwardMovies(CycleAward& self, WinCycle& state, int previous);

}  // namespace rw
