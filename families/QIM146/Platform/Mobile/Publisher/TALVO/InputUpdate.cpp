// The host is told the game is busy for the whole pick.
#include "common/Platform.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM146/QIM146.h"

namespace rw {
namespace {

using namespace QIM146;

bool BusyInPick(Previous<&PublisherInput::BusyCheck> previous, PlatformInput& self) {
    return PickStageOf(self.game).inPick || previous(self);
}

void Load(Game& game) {
    game.Platform->Input->Ext<PublisherInput>().BusyCheck.Wrap(BusyInPick);
}

const Module module{"Platform/Mobile/Publisher/TALVO/InputUpdate", Load};

}  // namespace
}  // namespace rw
