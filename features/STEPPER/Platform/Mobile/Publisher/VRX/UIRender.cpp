// A stepper game may hide the publisher's spin button: the layout's HIDE_SPIN_BUTTON other than 0.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawSpinButton(Previous<&MobileUI::DrawSpinButton> previous, PlatformUI& self) {
    const std::optional<double> hide = self.game.LYT.FindNumber("PRESENTATION.HIDE_SPIN_BUTTON");
    if (!hide || *hide == 0) previous(self);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawSpinButton.Wrap(DrawSpinButton);
}

const Module module{"Platform/Mobile/Publisher/VRX/UIRender", Load};

}  // namespace
}  // namespace rw
