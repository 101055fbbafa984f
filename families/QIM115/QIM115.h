#pragma once

#include "common/MainStates/WinCycle.h"
#include "core/Object.h"
#include "features/RESPINS/Respins.h"

// The plain free-games family, with the respin pack's fade-in presentation placed by its settings.
namespace rw {

// What the family adds to the main win cycle, and so to the bonus copy: `winCycle.Ext<PlainWinCycle>()`. The members that
// the family replaced, as they stood before it; a game restores the earlier win cycle by assigning them back.
struct PlainWinCycle : Extension<WinCycle> {
    HOOK(common_GetMovieForPosition, std::optional<std::string>(int reel, int segment));
    HOOK(common_DrawSymbolMovieAtPosition, void(int reel, int segment, std::string_view name, std::optional<int> layer));
};

}  // namespace rw
