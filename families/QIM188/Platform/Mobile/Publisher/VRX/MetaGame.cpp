// Experience that arrives between spins only raises a level: the meters follow the acts, whose pick share is held back.
#include "common/MetaGame.h"

#include "common/Game.h"

namespace rw {
namespace {

int LevelOf(const Ref<MetaGameMeter>& meter) {
    return meter ? meter->Level() : 0;
}

void ASynchGameXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != LevelOf(game.MetaGame->Game)) game.GameLevelUp(level, previousXP, nextXP, 0, 0);
}

void ASynchPlayerXPUp(Game& game, int level, const Money&, const Money& previousXP, const Money& nextXP) {
    if (level != LevelOf(game.MetaGame->Player)) game.PlayerLevelUp(level, previousXP, nextXP, 0, 0, false);
}

void Load(Game& game) {
    game.ASynchGameXPUp = ASynchGameXPUp;
    game.ASynchPlayerXPUp = ASynchPlayerXPUp;
}

const Module module{"Platform/Mobile/Publisher/VRX/MetaGame", Load};

}  // namespace
}  // namespace rw
