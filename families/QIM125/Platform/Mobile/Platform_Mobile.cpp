// On phones and tablets the pick keeps the platform's input and meters running, slams on the spin button and shows level-ups
// over its board.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw::QIM125 {
namespace {

void Load(Game& game) {
    List<std::string>& bonus = game.Platform->Overloads["Bonus"];
    bonus.push_back("BonusStates/BonusPick");
    bonus.push_back("BonusStates/PickLevelUp");
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw::QIM125
