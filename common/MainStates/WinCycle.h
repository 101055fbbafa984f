#pragma once

#include <optional>
#include <string>

#include "common/Library/State.h"
#include "core/Money.h"
#include "host/Results.h"
#include "host/Screen.h"

namespace rw {

// `winCycle` of the stage tables: one kind for the main, bonus and return-from-bonus win cycles. The start-up writes the
// presentation members below before the win cycle reads them; the win cycle's own module reads the rest from the layout.
struct WinCycle : Kind<WinCycle, State> {
    using Kind::Kind;

    HOOK(DrawSymbolSpriteAtPosition, void(int reel, int segment, std::string_view sprite));
    // The win movie of a cell (both from 1), none when the symbol surface lacks it.
    HOOK(GetMovieForPosition, std::optional<std::string>(int reel, int segment));
    HOOK(GetAwardColor, host::Tint(const host::Award& award));
    // The win loop sound of a symbol, which the end of the act stops.
    HOOK(GetLoopSoundForSymbolType, std::string(int symbol));

    // The act's win shown as its total; 0 when none.
    Money totalWin;
    // The cell of a capture award, from 0.
    host::Cell captureSegment{.reel = 2, .segment = 1};

    struct Size {
        double Width = 0, Height = 0;
    };

    // Seconds that each award shows.
    double CycleLength = 0;
    bool ShowPaylines = true;
    // Win boxes are drawn as movies.
    bool AnimatedWinbox = false;
    // The natural size of the win-box asset.
    Size WinBoxSize;
    // Every winner animates at once.
    bool ContinuousAnimation = false;
    std::string CelebrationMovie = "MobileCelebration";
    // The glow takes the colour of the award's payline.
    bool PaylineGlowColor = false;

    // How platforms end the win cycle: whether it ends in this frame, given the name that the body proposes and whether a
    // downward swipe started on the reels; and an end other than finishing the act, which a layer may choose instead.
    HOOK(ShouldTransitionStates, bool(std::string_view name, bool downwardSwipe));
    HOOK(FinishActAlternativeCheck, bool(std::string_view name));
    HOOK(FinishActAlternative, std::string(std::string_view name));
    // Where the celebration movie plays; the asset that flashes behind a win of royals, if any.
    host::Point CelebrationPosition;
    std::optional<std::string> BackgroundOverlayAsset;
};

}  // namespace rw
