// The game is busy from a bonus-triggering spin until the roll-up after its bonus has ended.
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

bool BusyCheck(Previous<&PublisherInput::BusyCheck> previous, PlatformInput& self) {
    return previous(self) || SuperSelectOf(self.game).PostBonusRollup;
}

void Load(Game& game) {
    game.Platform->Input->Ext<PublisherInput>().BusyCheck.Wrap(BusyCheck);
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
