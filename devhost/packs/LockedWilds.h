#pragma once

#include "devhost/packs/Converted.h"

namespace rw::dev {

// Locks every wild (symbol 0) that the act lands into `locked`, puts a wild on every locked cell of its picture, and pays the
// act's lines as that picture would.
inline void LockWildsAndPay(DevHost& host, std::string_view stage, host::Act& act, Grid<bool>& locked) {
    constexpr int Wild = 0;
    Picture picture = PictureOf(host.Reels(stage), act);
    for (int reel = 1; reel <= static_cast<int>(picture.size()); ++reel) {
        if (!locked.Has(reel)) locked.push_back({});
        List<bool>& column = locked[reel];
        std::vector<int>& symbols = picture[reel - 1];
        for (int row = 1; row <= static_cast<int>(symbols.size()); ++row) {
            if (!column.Has(row)) column.push_back(false);
            bool& cell = column[row];
            cell = cell || symbols[row - 1] == Wild;
            if (cell) symbols[row - 1] = Wild;
        }
    }
    PayShownPicture(host.config.maths, stage, act, picture, host.RoundBet(), host.GetActivePaylines());
}

}  // namespace rw::dev
