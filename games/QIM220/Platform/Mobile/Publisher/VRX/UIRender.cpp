// The round spin button shows dimmed at rest and pressed while nothing is staked, when the family's has them the other way.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM158/QIM158.h"

namespace rw {
namespace {

SpinButtonArt PressedWithoutStake(PlatformUI&, bool staked, bool autoplaying, bool held) {
    if (!staked) return {"SpinPressed"};
    if (autoplaying) return {"Autoplay", held ? "AutoplayPressed" : ""};
    return {held ? "SpinPressed" : "SpinDim"};
}

void Load(Game& game) {
    game.Platform->UI->Ext<ColorBetPanel>().SpinButtonSprites = PressedWithoutStake;
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
