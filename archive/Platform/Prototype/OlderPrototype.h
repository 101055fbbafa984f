#pragma once

#include <string>
#include <vector>

#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"
#include "common/StageUtility.h"

namespace rw {

// What the older development platform's interface has beside the current one's: `ui.Ext<OlderPrototypeUI>()` of
// `Platform->UI`.
struct OlderPrototypeUI : Extension<PlatformUI> {
    // The help menu's rows, in their order, each a label and its key; a blank row parts the bet keys from the others.
    std::vector<Prototype::Shortcut> HelpRows;
    // The layout's SOUND POSTPONE_BASE_UNDERSCORE as it is written, read at load: "TRUE" holds the music back until a coin is in.
    std::string postponeUnderscore;
    // Resumes the music that a postponed start paused, once the coin is in and its sound is over.
    HOOK(CheckToPlayUnderscore, void());
};

// The win box of the win cycles of this platform: the layout's "INTERFACE.WINBOX" size, where it has one.
void SetPrototypeWinBox(WinCycle& winCycle);

// The idle rules of the return-from-bonus win cycle: the name of the state that the idle state's own exit, which a layer may
// have replaced, resolves the name to.
std::string IdleStateName(State& self, std::string_view name);

}  // namespace rw
