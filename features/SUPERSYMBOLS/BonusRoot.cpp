// The bonus stage of a super-symbol game spins with the super spinner and draws the super symbols above its reels.
#include "common/StageUtility.h"
#include "features/SUPERSYMBOLS/SuperSymbols.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.Load("BonusUtility/BonusDrawAboveSymbols");
    game.BonusUtility->OnGameLaunch.Wrap(LaunchSuperSpinner);
}

const Module module{"BonusRoot", Load};

}  // namespace
}  // namespace rw
