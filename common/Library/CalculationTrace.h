#pragma once

// `Settings.Ext<CalculationTrace>()`: the further console lines that some games' records print as they are calculated, for
// the tools that read a game's own trace; the centring of reels of different lengths then prints none of its own. A record
// without it prints the template's lines alone.
namespace rw {

struct CalculationTrace {
    // "There are <n> reels" before and after the tables are reset, and "Reel <r> has <n> segments" for each reel.
    bool reelCounts = false;
    // "DEBUG------------------<symbolWidth>; <dividerWidth>" for each cell.
    bool cells = false;
    // "r = <r>" for each reel, "I'm here. longestReelLength is <n>", and "on segment <s>" for each divider row.
    bool dividerRows = false;
    // "reels calculated" between the divider columns and the divider rows, as the templates that report their reels print it.
    bool reelsCalculated = false;
};

}  // namespace rw
