// Award parsing with super symbols: a super symbol's win sounds as its own symbol's, it registers one movie for the animate
// state, and with singles in the win cycle the winning ones are broken up on the way there.
#include "common/MainUtility/MainParseAwards.h"

#include "common/Library/Stage.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

constexpr std::string_view Id = "MainUtility.parseAwards.SuperSymbols";

// Adds the names of the symbols in the current award to winSymbols, which is created on first use
// and not cleared here. With no current award nothing is added.
void GetAudioControlInvolved(ParseAwards& self, ParseAwards::Awards& awards) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    if (!self.winSymbols) self.winSymbols.emplace();
    const Award* award = awards.Find(game.Utility().CurrentAward);
    if (!award) return;
    VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
    for (const host::Cell& cell : award->involved) {
        // Host cells count from zero and the grids from one, so host reel 0, segment 2 is looked
        // up as reel 1, row 3. A cell outside the grid is skipped.
        const int reel = cell.reel + 1, row = cell.segment + 1;
        const int* value = FindCell(grid, reel, row);
        if (!value) continue;
        // The rows above the window are passed too, since a super symbol's indicator may lie there
        // while its body is in view. Where no indicator is found, the cell counts as its own
        // value.
        const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
        const int symbol = found.reel ? supers.GetSuperSymbol(*found.reel, found.segment).symbol : *value;
        self.winSymbols->insert(game.Stage->GetSymbolName(symbol));
    }
}

// The break-up comes before the handler of the decision, which then sees ordinary symbols in those cells.
std::string DetermineNextState(Previous<&ParseAwards::DetermineNextState> previous, ParseAwards& self, ParseAwards::Awards& awards) {
    const std::string next = previous(self, awards);
    Game& game = self.game;
    // On "bell" the super symbols are left alone. The flag is true just for "winCycle" and
    // "preShow"; other decisions still make the call, with false.
    if (Supers(game).On() && next != "bell" && game.LYT.IsSet("SUPERSYMBOLS.SINGLES_IN_WINCYCLE"))
        Supers(game).ReplaceSuperSymbols(next == "winCycle" || next == "preShow");
    return next;
}

// A movie that the caller gives is passed on untouched; the super symbol's movie is asked for when
// there is none.
void PrepMovie(Previous<&ParseAwards::PrepMovie> previous, ParseAwards& self, std::optional<std::string_view> movie, int reel, int row) {
    Game& game = self.game;
    std::optional<std::string> registered;
    if (!movie) registered = SuperMovies(game).GetSuperSymbolMovie(reel, row);
    // With zoom, all visible cells of the super symbol are marked as animated, not just the one
    // asked about. With its indicator on reel 3, width 2 and visible rows 1 to 2, that is rows 1
    // and 2 of reels 3 and 4.
    if (registered && game.LYT.IsSet("WINCYCLE.ZOOM.ZOOM")) {
        SuperSymbols& supers = Supers(game);
        VisibleSymbolGrid& grid = game.Utility().VisibleSymbols;
        const IndicatorCell found = supers.FindSuperSymbolIndicator(reel, row, grid, &grid.Above);
        const SuperSize size = supers.GetSuperSymbol(*found.reel, found.segment).size;
        const VisibleRows visible = supers.CountVisibleSuperSegments(*found.reel, found.segment, size);
        StageUtility& utility = game.Utility();
        for (int r = *found.reel; r < *found.reel + size.width; ++r)
            for (int s = visible.first; s < visible.first + visible.count; ++s) {
                if (bool* animates = FindCell(utility.AnimateMatrix, r, s)) *animates = true;
                if (SymbolCell* cell = FindCell(utility.SymbolAttr(), r, s)) cell->animatedWin = true;
            }
    }
    // The view points into the local string, so it holds for the length of this call.
    previous(self, movie ? movie : registered ? std::optional<std::string_view>(*registered) : std::nullopt, reel, row);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.parseAwards = extendWithId(main.parseAwards, Id);
    ParseAwards& parse = *main.parseAwards;
    parse.GetAudioControlInvolved = GetAudioControlInvolved;
    parse.DetermineNextState.Wrap(DetermineNextState);
    parse.PrepMovie.Wrap(PrepMovie);
}

const Module module{"MainUtility/MainParseAwards", Load};

}  // namespace
}  // namespace rw
