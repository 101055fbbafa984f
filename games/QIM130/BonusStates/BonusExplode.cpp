// The free games' explosion, the pack's copy of the main one, ends as the pack's does: it takes back the end that stood
// before the game's.
#include "common/Game.h"
#include "games/QIM130/QIM130.h"

namespace rw::QIM130 {
namespace {

void Load(Game& game) {
    Explode& explode = *Ref<Explode>(game.BonusStates.Slot<Explode>("explode"));
    explode.OnStateEnd = explode.Ext<EarlierExplodeEnd>().game_OnStateEnd;
}

const Module module{"BonusStates/BonusExplode", Load};

}  // namespace
}  // namespace rw::QIM130
