// The family's new bet of both stages, announced on the console. The pick keeps the free spins' music playing on every way
// into it, since the pick's roll-up stops the music by name.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

std::string AnnounceNewBet(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    Game& game = self.game;
    game.Print("{} New Bet!", game.StageName());
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin.Wrap(AnnounceNewBet);
    game.Ext<PickMusic>().StopsAtPickStart = false;
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
