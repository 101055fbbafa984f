// The free spins open on the logo banner, cycling with the initiation banner.
#include "common/Game.h"
#include "common/StageUtility.h"
#include "families/QIM051/QIM051.h"

namespace rw {
namespace {

void Load(Game& game) {
    game.BonusUtility->OnStageStart.Wrap(StartOnLogo);
}

const Module module{"Bonus", Load};

}  // namespace
}  // namespace rw
