// The touch rectangles, named after their layout tags.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneySettings(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/Settings", Load};

}  // namespace
}  // namespace rw
