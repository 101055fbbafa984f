// Bet options read as multipliers.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().BetOptionFormatter = MultiplierOption;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
