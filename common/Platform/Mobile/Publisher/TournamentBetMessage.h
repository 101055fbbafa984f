#pragma once

#include <string>

namespace rw {

struct Game;
struct SystemText;

// A VRX layer's bet message in a tournament; outside one the default message, which undoes an earlier layer's tournament text.
void UseTournamentBetMessage(Game& game, std::string (*tournament)(SystemText&));

}  // namespace rw
