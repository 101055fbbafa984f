// The older low-credit pop-up tells no analytics of the player's choice, and centres its texts vertically at their places.
#include "common/Game.h"
#include "common/MainStates/LowCredits.h"

namespace rw {
namespace {

void LogNothing(LowCredits&, std::string_view) {}

void Load(Game& game) {
    LowCredits& lowCredits = *game.MainStates.lowCredits;
    lowCredits.LogChoice = LogNothing;
    lowCredits.textAlignment = Align::VCenter;
}

const Module module{"MainStates/MainLowCredits", Load};

}  // namespace
}  // namespace rw
