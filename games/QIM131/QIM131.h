#pragma once

#include <optional>
#include <string>

#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "features/RESPINS/Respins.h"

// QIM131 frames its respins with a banner, two eagles and, in the free games, fires at the edges of the reels that turn
// from red to blue while respins run.
namespace rw::QIM131 {

// A pair of points on the left and right edges of the reels; the right one draws mirrored. z is the draw layer.
struct EdgePoints {
    PanelPoint Left, Right;
};

// A fire at the edges: its points, its scale over the background's, and its image's size in image pixels.
struct FireSettings : EdgePoints {
    double scale = 1;
    Size imageSize;
};

// What the game's settings add: `settings.Ext<RespinBannerSettings>()`.
struct RespinBannerSettings {
    EdgePoints respinEagle;
    FireSettings redFire, blueFire;
    // Seconds of the banner's fade-in and of its fade-out.
    double FadeLimit = 0;
};

// The respin banner's state of a stage utility: "inactive", "intro", "loop" or "outro". It is the fade-in respins' own
// phase, which the respin acts wait on, so that the game's render, stepping it, keeps the respins advancing.
inline std::string& RespinBannerState(StageUtility& utility) {
    return Respins(utility).RespinState;
}

// The banner's opacity this frame while it fades in or out; none while it shows whole or not at all.
std::optional<double> BannerFade(Game& game);
// White at that opacity; no tint without one.
Tint Opacity(std::optional<double> alpha);
// The stage's background scale, which every respin and fire drawing takes.
Point BackgroundScale(Game& game);

// What the game adds to the win cycles: `winCycle.Ext<FireWinCycle>()`.
struct FireWinCycle : Extension<WinCycle> {
    // The part of the fire that overlaps a winning cell of the first or the last reel, drawn again over it.
    HOOK(DrawFireOverlay, void(int reel, int segment, const Tint& color));
    // The overlap of the fire's and the cell's rectangles on screen, in pixels of the fire's image; none where they do not
    // overlap.
    HOOK(FindFireIntersection, std::optional<Rect>(const Rect& fire, const Rect& cell, const FireSettings& settings));
};

// The fire's scale on screen: the stage's background scale times the fire's own.
Point FireScale(Game& game, const FireSettings& fire);

}  // namespace rw::QIM131
