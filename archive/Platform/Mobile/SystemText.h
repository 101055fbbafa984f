#pragma once

#include <string>

#include "common/SystemText.h"

namespace rw {

// What the older phone's system text has beside the current one: `game.SystemText->Ext<OlderMobileSystemText>()`.
struct OlderMobileSystemText : Extension<SystemText> {
    // The bet message of a tournament, which names the lines or ways played and no bet; BetMessage in a tournament.
    HOOK(BetMessageTournament, std::string());
};

}  // namespace rw
