// The phone shows no spin button while the ladder is on screen.
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void NoSpinButtonOnLadder(Previous<&MobileUI::DrawSpinButton> previous, PlatformUI& self) {
    if (InJackpot(self.game) && self.game.OnPhone()) return;
    previous(self);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawSpinButton.Wrap(NoSpinButtonOnLadder);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
