// Every game starts at bet level 1 with the bet multiplier 1, whatever was played before.
#include "common/Game.h"
#include "common/Library/Stage.h"

namespace rw {
namespace {

void CALC_INIT_BET(Game& game) {
    game.Stage->SetBetLevel(1);
    game.Stage->SetBetMultiplier(1);
}

void Load(Game& game) {
    game.CALC_INIT_BET = CALC_INIT_BET;
}

const Module module{"Platform/Mobile/Publisher/RAZ/Library/Bet", Load};

}  // namespace
}  // namespace rw
