#pragma once

#include <string>

#include "common/Library/IndependentSpinner.h"
#include "common/MainStates/Spin.h"
#include "common/Platform.h"
#include "common/Platform/StopOverlay.h"

// The independent-reels pack: the spinner and the reel library's cells of common/Library/IndependentSpinner.h installed for
// the current generation, and the earlier members that its replacements keep for stages of whole reels.
namespace rw {

// The spin state's earlier replay check: `spin.Ext<IndependentSpin>()`.
struct IndependentSpin : Extension<Spin> {
    HOOK(independent_CheckReelsForReplay, bool());
};

// The standard spinner's earlier refresh, which the guard runs off independent stages: `start.Ext<IndependentRefresh>()`.
struct IndependentRefresh : Extension<StandardStart> {
    GAME_HOOK(independent_Refresh, void(const EventArgs& event));
};

// The same for the FERNWICK fortune wheel's spinner: `start.Ext<IndependentFortuneRefresh>()`.
struct IndependentFortuneRefresh : Extension<struct FortuneStart> {
    GAME_HOOK(independent_Refresh, void(const EventArgs& event));
};

}  // namespace rw
