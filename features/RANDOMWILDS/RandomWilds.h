#pragma once

#include <string>

#include "common/Library/ShadowState.h"
#include "common/Library/Spinner.h"
#include "common/Library/State.h"
#include "core/List.h"

// Random wilds: the host reports the cells that turn wild as a zero-win "ScatterTallex" award, which the pack takes out of
// the act. While the reels spin, each wild flies in from a fixed point and settles on its cell over an overlay movie and
// sound; when the reels stop, the cells show the wild.
namespace rw {

// `game.Ext<RandomWilds>()`.
struct RandomWilds : Extension<Game> {
    struct Position {
        int r = 1, s = 1;
    };
    // The cells, reel and segment from 1, that turn wild in the spin in play.
    List<Position> wildPositions;
    // The stage's wild: its first symbol with the attribute "Wild".
    int wildIndex = 0;

    // Takes the carrier award out of the current act; true when there was one.
    GAME_HOOK(Check, bool());
    GAME_HOOK(ActiveThisSpin, bool());
    GAME_HOOK(UpdateVisibleSymbols, void());
};

// The pack's state event beside the spin state: fly-outs, overlay, dim and sounds of a spin with wilds.
struct RandomWildsEvent : Kind<RandomWildsEvent, ShadowEvent> {
    using Kind::Kind;

    struct Flyout {
        // Into wildPositions, from 1.
        int index = 1;
        double startTime = 0;
    };

    bool active = false;
    double StartTime = 0;
    std::string overlayMovie, overlaySound;
    bool dimReels = false;
    List<Flyout> flyoutHandlers;

    HOOK(SetupFlyouts, void());
    HOOK(Render, void());
    HOOK(DrawDim, void());
    HOOK(DrawFlyOuts, void());
    HOOK(DrawOverlay, void());
    HOOK(HandleSounds, void());
};

// `spin.Ext<RandomWildsSpin>()` of the main spin state (and the bonus copy): its start as it was before the pack.
struct RandomWildsSpin {
    BodyOf<&State::OnStateStart> RandomWilds_OnStateStart;
};

// `update.Ext<RandomWildsUpdate>()` of the standard spinner's update: its body as it was before the pack.
struct RandomWildsUpdate {
    BodyOf<&SpinnerUpdate::exec> RandomWilds_Update;
};

}  // namespace rw
