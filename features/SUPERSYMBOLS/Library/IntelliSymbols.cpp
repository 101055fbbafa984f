// The anticipation checks of big reels: bonus symbols counted per big reel, super bonus symbols by their cells, and an
// anticipation of its own on a super symbol as tall as the window.
#include "common/Library/Spinner.h"
#include "common/Library/Stage.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

// Decides which big reels of a spin give cause for anticipation. One check counts bonus symbols
// per big reel and hands the counts to AnticipateByCounts; the other marks at most one big reel in
// SuperSymbolAnti for a tall super symbol. Both read the pictures stored on the anticipation
// record, so these must be filled in beforehand. A super symbol shows in a picture as one
// indicator cell and filler cells, and the helpers search for the indicator to learn its symbol
// and size.
SuperSize SizeOf(int value) {
    // The first two decimal digits become the two members of the size, so 23 gives 2 and 3; the
    // value must have at least two digits.
    const std::string digits = std::to_string(value);
    return {digits[0] - '0', digits[1] - '0'};
}

// Once a column of a big reel has given a count, the later columns add only ordinary bonus cells.
void ProcessBySymbol(IntelliSymbols& self, AnticipationHandler& record) {
    SuperIntelliSymbols& supers = self.Ext<SuperIntelliSymbols>();
    const List<Grid<int>>& pictures = record.Ext<SuperAnticipation>().ReelPicture;
    List<int> counts;
    for (int r = 1; r <= record.symbolByReel.size(); ++r) {
        // The zero goes in before the picture is looked up, so a reel without one still has its
        // place and the counts stay in step with the reel numbers.
        int& count = counts.push_back(0);
        if (const Grid<int>* picture = pictures.Find(r))
            for (const List<int>& column : *picture) {
                count += self.NumOfSymOnReel(column, record.Symbol());
                // A super symbol counts with its whole area at its indicator: a size of 2 by 3
                // brings the count to 6 from one column, and no further super symbol is then added
                // for this big reel.
                if (count == 0) count += supers.NumOfSuperSymOnReel(column, record.Symbol());
            }
    }
    AnticipateByCounts(self.game, record, counts);
}

// Traces a cell back to the indicator of its super symbol. An indicator is its own answer, and a
// cell that is neither indicator nor filler gives an empty result, whose reel tests as false.
IndicatorCell FindIndicator(IntelliSymbols& self, int column, int segment, const Grid<int>& picture, const Grid<int>& above) {
    const SuperSymbols& supers = Supers(self.game);
    const int start = picture[column][segment];
    if (supers.IsIndicator(start)) return {column, segment};
    if (!supers.IsFiller(start)) return {};
    const auto search = [&](const Grid<int>& grid, int fromRow, int sign) -> IndicatorCell {
        // The search goes up row by row and, within a row, leftwards from the starting column.
        // From a filler at column 2, row 2, with fillers at (1,2) and (2,1), it ends at an
        // indicator in (1,1).
        for (int row = fromRow; row >= 1; --row)
            for (int c = column; c >= 1; --c) {
                const int* value = FindCell(grid, c, row);
                if (!value) break;
                if (supers.IsIndicator(*value)) return {c, sign * row};
                // A foreign symbol or a missing cell ends the current row only; the search goes on
                // in the row above it.
                if (!supers.IsFiller(*value)) break;
            }
        return {};
    };
    if (IndicatorCell found = search(picture, segment, 1); found.reel) return found;
    // The cells above the window come second, and their rows are returned negative, so the sign
    // tells the caller which grid holds the indicator.
    return search(above, self.game.Stage->GetSegmentCount(1), -1);
}

std::pair<std::optional<int>, int> SuperSymbolOnReel(IntelliSymbols& self, const List<int>& column) {
    const SuperSymbols& supers = Supers(self.game);
    int height = 0;
    for (int s = 1; s <= column.size(); ++s) {
        if (!supers.IsIndicator(column[s])) continue;
        height = SizeOf(column[s]).height;
        // The symbol must fit from its indicator down: in a column of 4, height 3 fits from row 2
        // (2 + 3 - 1 = 4) but not from row 3. Without a fit the symbol is absent, while the height
        // is that of the last indicator seen, or 0.
        if (s + height - 1 <= column.size()) return {supers.GetSuperSymbolByIndex(column[s]).symbol, height};
    }
    return {std::nullopt, height};
}

int NumOfSuperSymOnReel(IntelliSymbols& self, const List<int>& column, int symbol) {
    SuperSymbols& supers = Supers(self.game);
    GameStage& stage = *self.game.Stage;
    for (int s = 1; s <= column.size(); ++s) {
        if (!supers.IsIndicator(column[s])) continue;
        const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(column[s]);
        // Basic types are compared, so symbols that share one count as the same. The first match
        // that fits ends the search.
        if (stage.GetBasicSymbolType(info.symbol) == stage.GetBasicSymbolType(symbol) && s + info.size.height - 1 <= column.size())
            return info.size.width * info.size.height;
    }
    return 0;
}

// At most one trigger a spin: the first super symbol as tall as the window with half its rows in view, or, paying right
// to left, one a row shorter in the second reel.
void ProcessBySuperSymbol(IntelliSymbols& self, AnticipationHandler& record) {
    Game& game = self.game;
    SuperSymbols& supers = Supers(game);
    SuperIntelliSymbols& checks = self.Ext<SuperIntelliSymbols>();
    SuperAnticipation& pictures = record.Ext<SuperAnticipation>();
    const int bigReels = pictures.ReelPicture.size();
    // The flags are cleared before the early return below, so that no mark of an earlier spin
    // survives.
    pictures.SuperSymbolAnti = List<bool>::Filled(bigReels, false);
    SuperStart& start = SuperSpinnerOf(game).start();
    std::optional<int> first, antiSymbol;
    for (int r = 1; r <= bigReels && !first; ++r)
        for (int k = 1; k <= pictures.ReelPicture[r].size(); ++k)
            if (supers.ReelDigit(start.GetAssociatedReel(r) + k - 1) == '1') {
                first = r;
                antiSymbol = checks.SuperSymbolOnReel(pictures.ReelPicture[r][k]).first;
                break;
            }
    // A super bonus symbol is left out here, as ProcessBySymbol already counts those. An absent
    // antiSymbol does not equal the bonus symbol, so the search then goes on.
    if (!game.LYT.IsSet("SUPERSYMBOLS.USE_SS_ANTICIPATION") || !first || antiSymbol == game.Stage->GetBonusSymbol()) return;
    for (int r = *first; r <= bigReels; ++r) {
        const int reel = start.GetAssociatedReel(r);
        if (supers.ReelDigit(reel) == '0') continue;
        const Grid<int>& picture = pictures.ReelPicture[r];
        const Grid<int>& above = pictures.Above[r];
        for (int k = 1; k <= picture.size(); ++k)
            for (int s = 1; s <= picture[k].size(); ++s) {
                const IndicatorCell found = checks.FindSuperSymbolIndicator(k, s, picture, above);
                if (!found.reel) continue;
                // A negative segment is a row of the upper grid and has its sign turned back
                // before the lookup.
                const int value = found.segment > 0 ? picture[*found.reel][found.segment] : above[*found.reel][-found.segment];
                const SuperSymbolInfo info = supers.GetSuperSymbolByIndex(value);
                const int rows = game.Stage->GetSegmentCount(reel + k - 1);
                const int visible = supers.CountVisibleSuperSegments(reel + k - 1, found.segment, info.size).count;
                // Half the rows, rounded up: 3 of 5 rows, or 2 of 4.
                const int limit = (rows + 1) / 2;
                const bool full = info.size.height == rows && visible >= limit;
                const bool rightToLeft =
                    game.LYT.IsSet("SUPERSYMBOLS.PAYS_RTL") && info.size.height == rows - 1 && r + *found.reel - 1 == reel + 1;
                if (full || rightToLeft) {
                    pictures.SuperSymbolAnti[r] = true;
                    return;
                }
            }
    }
}

void Load(Game& game) {
    IntelliSymbols& intelli = *game.IntelliSymbols;
    intelli.ProcessBySymbol = ProcessBySymbol;
    SuperIntelliSymbols& supers = intelli.Ext<SuperIntelliSymbols>();
    supers.ProcessBySuperSymbol = ProcessBySuperSymbol;
    // The checks call one another through these hooks, so a helper replaced here also changes the
    // result of the checks that use it.
    supers.FindSuperSymbolIndicator = FindIndicator;
    supers.SuperSymbolOnReel = SuperSymbolOnReel;
    supers.NumOfSuperSymOnReel = NumOfSuperSymOnReel;
}

const Module module{"Library/IntelliSymbols", Load};

}  // namespace
}  // namespace rw
