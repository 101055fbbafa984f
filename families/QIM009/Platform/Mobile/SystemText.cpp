// The free-game counter leaves the pick game out: on it the counter reads n of n, n being the real free games.
#include "common/SystemText.h"

#include "common/Game.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.SystemText->Update->FGCounter = PickGameCounter;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
