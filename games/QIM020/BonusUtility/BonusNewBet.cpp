// The free spins' new bet: the next free spin, counted on the host off the development platform, or at the end the way
// out that the lookup names, without the finish act's gate; a bonus that ended on its pick game stops its music there.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "families/QIM009/QIM009.h"

namespace rw {
namespace {

void EndMusicAfterPick(Game& game) {
    if (!LastIsPickGame(game)) return;
    game.Stage->StopSound("Underscore");
    game.Stage->PlaySound("UnderscoreTerm");
    game.BonusUtility->UnderscoreVoice = {};
}

std::string NextFreeSpin(NewBet& self) {
    return NextFreeSpinOrWayOut(self, EndMusicAfterPick);
}

void Load(Game& game) {
    const Ref<NewBet> newBet = extendWithId(game.MainUtility->newBet, "QIM020.newBet");
    newBet->exec = NextFreeSpin;
    game.BonusUtility->newBet = newBet;
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
