// The free spins' upgrade: its state, and the flag that ends with the spin. A free spin starts with the bonus new bet,
// and its later tumbles come without one, so the flag lasts for the spin's whole chain of tumbles.
#include "common/Game.h"
#include "common/Library/Debug.h"
#include "common/StageUtility.h"
#include "games/QIM185/QIM185.h"

namespace rw {
namespace {

void ClearUpgrade(Game& game) {
    game.BonusUtility->Ext<RetumbleUpgrade>().upgradeOnRetumble = false;
}

std::string FreshTumble(Previous<&NewBet::exec> previous, NewBet& self) {
    std::string next = previous(self);
    self.game.Print("fresh tumble");
    ClearUpgrade(self.game);
    return next;
}

void Load(Game& game) {
    game.Load("BonusStates/BonusTransform");
    Debug::Switches& flags = game.Debug->Flags;
    flags.SuppressAssetWarnings = true;
    flags.TraceStateMachine = true;
    ClearUpgrade(game);
    game.BonusUtility->newBet->exec.Wrap(FreshTumble);
    game.Event->Register("OnStageStart:Bonus", ClearUpgrade);
}

const Module module{"Bonus", Load};

}  // namespace

bool UpgradeOnRetumble(Game& game) {
    return game.BonusUtility && game.BonusUtility->Ext<RetumbleUpgrade>().upgradeOnRetumble;
}

}  // namespace rw
