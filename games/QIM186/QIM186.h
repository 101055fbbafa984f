#pragma once

#include <string_view>

#include "common/Library/Settings.h"

namespace rw {

// The record of a stage on the 16:10 three-row template, its symbol sizes from `symbolTag` and its reels' corner from
// `reelsTag`, with the game's further keys, which travel to the host unread.
void ApplyQIM186Settings(Game& game, Settings& settings, std::string_view symbolTag, std::string_view reelsTag);

// What the stage records of the game hold besides the framework's: read by the landing sounds, the blank reels and the
// roll-up's sounds.
struct QIM186Utility {
    // Reels from the first that play symbol landing sounds.
    int numActiveReels = 5;
    // The symbol that fills blank cells; the landing scan passes over it.
    int blankSymbolIndex = 17;
    // Set by the game's award parse when an act wins a jackpot on at least one cell; cleared at every parse.
    bool awardJackpot = false;
};

inline QIM186Utility& QIM186Of(StageUtility& utility) {
    return utility.Ext<QIM186Utility>();
}

}  // namespace rw
