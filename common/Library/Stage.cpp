/*
 * Tests whether cells share an active payline; the list form keys its rows by reel and passes them
 * to the map form.
 */
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {

bool PaylineActive(const List<List<int>>& paylines, const std::map<int, int>& cells, int active) {
    for (int line = 1; line <= std::min(active, paylines.size()); ++line) {
        const List<int>& rows = paylines[line];
        bool through = true;
        // Without the row test, -1 would become 0 and match the 0 given for a reel past the line's
        // end.
        for (const auto& [reel, row] : cells) through = through && row >= 0 && rows.ValueOr(reel, 0) == row + 1;
        if (through) return true;
    }
    return false;
}

bool PaylineActive(const List<List<int>>& paylines, const List<int>& rows, int active) {
    std::map<int, int> cells;
    for (int reel = 1; reel <= rows.size(); ++reel) cells[reel] = rows[reel];
    return PaylineActive(paylines, cells, active);
}

}  // namespace rw
