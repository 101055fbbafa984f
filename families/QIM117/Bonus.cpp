// The free games explode and reveal through the main stage's very objects.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM117/QIM117.h"

namespace rw {
namespace {

void Load(Game& game) {
    for (const std::string_view name : {"explode", "revealIntro", "revealLoop", "revealExplode"})
        game.BonusStates[name] = game.MainStates[name];
    Mystery(*game.BonusUtility).MysteryWin = 0;
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
