// Amounts in the player's currency, always with cents.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyFormatting(game);
}

const Module module{"Platform/Mobile/Publisher/RAZ/Library/Formatting", Load};

}  // namespace
}  // namespace rw
