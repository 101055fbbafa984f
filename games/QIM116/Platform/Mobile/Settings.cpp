// The reel area keeps its fractions, and the layout's rectangle reaches a pixel beyond it on the left and top and four on the
// right and bottom, so that the reel art's edge stays inside it.
#include "common/Library/Settings.h"

#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/ReelArea.h"
#include "core/Text.h"
#include "host/Host.h"

namespace rw {
namespace {

void ConfigureReelArea(PlatformSettings& self) {
    Game& game = self.game;
    const Area area = MobileReelArea(game, false);
    self.reelArea = area;
    host::Scenes& scenes = LayoutScenes(game);
    scenes.SetSceneValue("REEL_AREA", "X", NumberText(area.x - 1));
    scenes.SetSceneValue("REEL_AREA", "Y", NumberText(area.y - 1));
    scenes.SetSceneValue("REEL_AREA", "WIDTH", NumberText(area.width + 5));
    scenes.SetSceneValue("REEL_AREA", "HEIGHT", NumberText(area.height + 5));
}

void Load(Game& game) {
    game.Platform->Settings->ConfigureReelArea = ConfigureReelArea;
}

const Module module{"Platform/Mobile/Settings", Load};

}  // namespace
}  // namespace rw
