#pragma once

#include "common/Library/Events.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"

namespace rw {

// What the family adds to the main spin state: `spin.Ext<QIM055Spin>()`.
struct QIM055Spin : Extension<Spin> {
    // Rewinds every cell's landing movies, at each spin's start.
    GAME_HOOK(RewindSmartMovies, void(const EventArgs& event));
};

// What the family adds to the touch interface: `ui.Ext<QIM055UI>()`.
struct QIM055UI : Extension<PlatformUI> {
    // The meter panel speaks of reels: set as the interface is customised.
    bool IndependentReels = false;
};

// The stop sound of an independent cell: "ReelStop<reel>" for the bottom cell of a column of four, so that each column
// sounds once; none for the others.
std::string BottomRowStopSound(struct IndependentSpinner& spinner, int reel, int segment);

}  // namespace rw
