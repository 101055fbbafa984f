// A free spin's new bet takes the golden reels of the act in hand before the act counter starts again.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "features/GOLDENREEL/GoldenReel.h"

namespace rw {
namespace {

std::string StartSpin(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    GoldenReelsOf(self.game).CopyGoldenReels();
    return previous(self);
}

void Load(Game& game) {
    if (game.BonusUtility) game.BonusUtility->newBet->StartSpin.Wrap(StartSpin);
}

const Module module{"BonusUtility/BonusNewBet", Load};

}  // namespace
}  // namespace rw
