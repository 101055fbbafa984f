// The input step: busy report, autoplay hand-over, developer keys.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyInput(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
