// The transition into the free games is the choice family's chain over this family's three areas: the pick banner stands
// while the player chooses, the chosen option's outro sounds once the host has answered, and its reveal shows while the
// stages swap. The free games' sounds stop as the way back to the main stage begins.
#include "common/Game.h"
#include "families/QIM106/QIM106.h"

namespace rw::QIM247 {
namespace {

void Load(Game& game) {
    BuildPickChoiceTransitions(game);
}

const Module module{"Transitions", Load};

}  // namespace
}  // namespace rw::QIM247
