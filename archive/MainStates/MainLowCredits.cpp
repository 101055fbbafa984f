// The older low-credit pop-up tells no analytics of the player's choice.
#include "common/Game.h"
#include "common/MainStates/LowCredits.h"

namespace rw {
namespace {

void LogNothing(LowCredits&, std::string_view) {}

void Load(Game& game) {
    LowCredits& lowCredits = *game.MainStates.lowCredits;
    lowCredits.LogChoice = LogNothing;
}

const Module module{"MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
