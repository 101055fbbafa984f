// The spin, autoplay, gaffe and shortcut rectangles, named after their layout tags.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void Load(Game& game) {
    MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    touch.spinButton = ReadSpinButton(game, "SPIN");
    touch.gaffeButton = ReadTouchArea(game, "GAFFE_TOUCH_AREA");
    touch.shortcutButton = ReadTouchArea(game, "SHORTCUT_TOUCH_AREA");
    game.Platform->Settings->Ext<MobileSettings>().autoplayToggle = ReadTouchArea(game, "AUTOPLAY");
}

const Module module{"Platform/Mobile/Publisher/VRX/Settings", Load};

}  // namespace
}  // namespace rw
