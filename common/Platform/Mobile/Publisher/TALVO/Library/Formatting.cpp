// Amounts in the player's currency; cents only where the host declares real money.
#include "common/Game.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    InstallRealMoneyFormatting(game);
}

const Module module{"Platform/Mobile/Publisher/TALVO/Library/Formatting", Load};

}  // namespace
}  // namespace rw
