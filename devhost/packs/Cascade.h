#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "devhost/Evaluate.h"
#include "devhost/Pack.h"

namespace rw::dev {

// What an act of a cascade shows once its symbols have landed, [reel][row] from 0: after a re-tumble no stops show it.
struct TumblePicture {
    Picture picture;
};
// The symbol that the act's picture shows in a cell, reel and row from 1; none for an act without a picture, or outside it.
std::optional<int> TumblePictureCell(const host::Act& act, int reel, int row);

// What a tumbling add-on changes in the cascade that the tumbling pack's maker builds.
struct CascadeRules {
    // Adds cells to pop after an act, [reel][row] from 1, besides the winners; and fields of its own to the act.
    std::function<void(PackSpin& spin, const Picture& picture, Grid<bool>& pops, host::Act& act)> morePops;
    // What a symbol that does not pop shows in the next act.
    std::function<int(int symbol)> keptAs;
};

// After each act with winners (or other pops), those cells pop, the symbols above fall into the gaps and the strip drops new
// ones in above them; the next act is that picture, evaluated afresh. The cascade ends with an act that pops nothing, or one
// that leads to another stage.
void Cascade(PackSpin& spin, const CascadeRules& rules);

// The act after `pops`, [reel][row] from 1: each reel keeps what did not pop (as `keptAs` shows it, when given) below what its
// strip drops in from above the window, evaluated afresh; `picture` and `stops` become the new act's.
host::Act Tumble(PackSpin& spin, Picture& picture, std::vector<int>& stops, const Grid<bool>& pops,
                 const std::function<int(int symbol)>& keptAs);

// The stage's cells, none of them popped: [reel][row] from 1.
Grid<bool> NoPops(const StageMaths& reels);

// Whether the configuration lists a pack that cascades by rules of its own.
bool CascadesByItsOwnRules(const DevHost& host);

}  // namespace rw::dev
