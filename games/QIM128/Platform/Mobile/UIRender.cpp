// Tablets and desktops show the main stage without its bezel; phones keep it in both stages, and every platform in the
// bonus stage.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void BezelOffMainUnlessPhone(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    if (!self.game.OnPhone() && self.game.StageName() == "Main") return;
    previous(self);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel.Wrap(BezelOffMainUnlessPhone);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
