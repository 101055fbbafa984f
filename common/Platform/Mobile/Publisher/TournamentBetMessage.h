#pragma once

#include <string>

#include "common/SystemText.h"

namespace rw {

// What the VRX layer adds to the system texts: `game.SystemText->Ext<VrxSystemText>()`.
struct VrxSystemText : Extension<SystemText> {
    // The bet message in a tournament: what the stage plays, and no bet. Layers replace it.
    HOOK(BetMessageTournament, std::string());
};

// A VRX layer's bet message in a tournament, made BetMessageTournament; BetMessage becomes it in a tournament, and outside
// one the default message, which undoes an earlier layer's tournament text.
void UseTournamentBetMessage(Game& game, std::string (*tournament)(SystemText&));

}  // namespace rw
