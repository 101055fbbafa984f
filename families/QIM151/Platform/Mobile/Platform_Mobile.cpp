// Phones and tablets load the family's banner manager, roll-up player and messages after their own.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw::QIM151 {
namespace {

void Load(Game& game) {
    List<std::string>& main = game.Platform->Overloads["Main"];
    for (const std::string_view path : {"Library/Banners", "RollupPlayer", "SystemText"}) main.push_back(std::string(path));
}

const Module module{"Platform/Mobile/Platform_Mobile", Load};

}  // namespace
}  // namespace rw::QIM151
