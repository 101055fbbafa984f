// Every spin start forgets the stacked symbol that the last transform chose: a spin that transforms nothing has none.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM165/QIM165.h"

namespace rw {
namespace {

std::string ForgetTheStackedSymbol(Previous<&NewBet::StartSpin> previous, NewBet& self) {
    CurrentTransform(self.game).highestSymbol.reset();
    return previous(self);
}

void Load(Game& game) {
    game.MainUtility->newBet->StartSpin.Wrap(ForgetTheStackedSymbol);
}

const Module module{"MainUtility/MainNewBet", Load};

}  // namespace
}  // namespace rw
