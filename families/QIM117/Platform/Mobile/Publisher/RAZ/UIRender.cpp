// Bets read as multipliers on real money too.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().BetOptionFormatter = MultiplierOption;
}

const Module module{"Platform/Mobile/Publisher/RAZ/UIRender", Load};

}  // namespace
}  // namespace rw
