// The game tells the host that it is busy while the multiplier award rolls up after the bonus.
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM080/QIM080.h"

namespace rw {
namespace {

bool BusyCheck(Previous<&PublisherInput::BusyCheck> previous, PlatformInput& self) {
    return previous(self) || PostBonusRollupOf(self.game) == true;
}

void Load(Game& game) {
    game.Platform->Input->Ext<PublisherInput>().BusyCheck.Wrap(BusyCheck);
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
