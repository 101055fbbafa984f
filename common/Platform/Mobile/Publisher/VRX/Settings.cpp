// The spin, autoplay, gaffe and shortcut rectangles, named after their layout tags.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    touch.spinButton = LayoutButton(game, "SPIN");
    touch.gaffeButton = LayoutButton(game, "GAFFE_TOUCH_AREA");
    touch.shortcutButton = LayoutButton(game, "SHORTCUT_TOUCH_AREA");
    game.Platform->Settings->Ext<MobileSettings>().autoplayToggle = LayoutButton(game, "AUTOPLAY");
}

const Module module{"Platform/Mobile/Publisher/VRX/Settings", Load};

}  // namespace
}  // namespace rw
