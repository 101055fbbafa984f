#pragma once

#include "common/Library/Settings.h"
#include "common/MainStates/WinCycle.h"
#include "core/Object.h"

// The plain free-games family, with the respin pack's fade-in presentation placed by its settings.
namespace rw {

// A layout tag's point, keys "X" and "Y", with its draw layer as its "Z" (a real, rounded).
PanelPoint LayeredPoint(host::Scenes& scenes, std::string_view tag);

// The respin pack's fade-in frame, pulse, banners and count, placed by the layout tags "RESPIN_POSITION", "RESPIN_PULSE",
// "RESPIN_BANNER" and "RESPIN_FONT", each with its draw layer as its "Z" (a real, rounded).
void PlaceFadeInRespins(Game& game, Settings& settings);

// What the family adds to the main win cycle, and so to the bonus copy: `winCycle.Ext<PlainWinCycle>()`. The members that
// the family replaced, as they stood before it; a game restores the earlier win cycle by assigning them back.
struct PlainWinCycle : Extension<WinCycle> {
    HOOK(common_GetMovieForPosition, std::optional<std::string>(int reel, int segment));
    HOOK(common_DrawSymbolMovieAtPosition, void(int reel, int segment, std::string_view name, std::optional<int> layer));
};

}  // namespace rw
