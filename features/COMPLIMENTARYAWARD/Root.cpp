// The add-on's root: on the development platform, its bonus-return message loads with the platform's main overloads.
#include "common/Game.h"
#include "common/Platform.h"

namespace rw {
namespace {

void Load(Game& game) {
    if (game.IsPrototype()) game.Platform->Overloads["Main"].push_back("SystemText");
}

const Module module{"Root", Load};

}  // namespace
}  // namespace rw
