// The key codes are constants of DirectInputKeys.h; loading the module only reports it, as hosts' logs expect.
#include "common/Game.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Print("DirectInputKeys");
    game.Print("DIK done");
}

const Module module{"Library/DirectInputKeys", Load};

}  // namespace
}  // namespace rw
