// "PickLevelUp": the level-up pop-ups over the dimmed board of the tier just won, a copy of the level-up state that returns to
// the tier's result.
#include "common/Game.h"
#include "common/Platform/Mobile/LevelUp.h"
#include "families/QIM079/QIM079.h"

namespace rw::QIM079 {
namespace {

void DrawBoard(Game& game) {
    PickProgression& pick = PickProgressionOf(game);
    pick.DrawBackground(false);
    for (int index = 1; index <= pick.ChoicesPerTier; ++index) pick.DrawPick(index, true);
}

void Load(Game& game) {
    game.MainStates.Add(ExtendLevelUpOver(game, "PickLevelUp", DrawBoard));
}

const Module module{"Platform/Mobile/MainStates/Pick_Bonus/PickLevelUp", Load};

}  // namespace
}  // namespace rw::QIM079
