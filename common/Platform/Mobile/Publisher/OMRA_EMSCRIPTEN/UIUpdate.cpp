// The interface's start-up and its frame.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyUI(game);
}

const Module module{"Platform/Mobile/Publisher/OMRA_EMSCRIPTEN/UIUpdate", Load};

}  // namespace
}  // namespace rw
