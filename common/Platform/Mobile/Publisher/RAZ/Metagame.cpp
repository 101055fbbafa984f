// The meta-game facade of this publisher.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyMetaGame(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/Metagame", Load};

}  // namespace
}  // namespace rw
