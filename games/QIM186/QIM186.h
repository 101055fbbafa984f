#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Library/Settings.h"
#include "common/StageUtility.h"
#include "host/Results.h"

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

namespace rw {

struct WinCycle;

// The game's win cycle was derived with this id; the return-from-bonus win cycle takes the earlier continuous-animation
// rule back from it.
inline constexpr std::string_view QIM186WinCycleId = "QIM186.winCycle";

// Every cell that the parse marked plays its symbol's own movie, over its hidden still where the main win cycle hides
// statics: the win cycle's and the return-from-bonus win cycle's continuous animation.
void AnimateMarkedCells(WinCycle& self, const host::Award* award);
// The visible symbol's name, with no suffix and no test that the movie exists.
std::optional<std::string> SymbolMovie(WinCycle& self, int reel, int segment);
// Plays the movie on the cell at its default layer and scale, rewinding it once it stops playing.
void PlayLoopingMovie(WinCycle& self, int reel, int segment, std::string_view movie, std::optional<int> layer);

}  // namespace rw
