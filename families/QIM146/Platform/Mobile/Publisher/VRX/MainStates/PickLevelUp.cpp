// "PickLevelUp": the level-up pop-ups over the dimmed pick, returning to the unchosen reveal.
#include "common/Platform/Mobile/LevelUp.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

void DrawDimmedPick(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(false);
    for (int slot = 1; slot <= pick.ChoicesPerTier; ++slot) pick.DrawPick(slot, true);
}

void Load(Game& game) {
    game.MainStates.Add(ExtendLevelUpOver(game, "PickLevelUp", DrawDimmedPick));
}

const Module module{"Platform/Mobile/Publisher/VRX/MainStates/PickLevelUp", Load};

}  // namespace
}  // namespace rw
