// The platform's own app background, in place of the family's.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM097/QIM097.h"

namespace rw {
namespace {

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground = ui.Ext<FamilyBackground>().common_DrawAppBackground;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
