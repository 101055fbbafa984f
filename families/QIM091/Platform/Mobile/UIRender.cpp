// Phones draw the layout's custom background sprite over the application background.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DrawCustomBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    // The wrapped body comes first and runs on every device, because the checks below return
    // early.
    previous(self, layerOverride);
    Game& game = self.game;
    if (!game.OnPhone()) return;
    // Empty text leaves the phone with the application background alone.
    const std::string sprite(game.LYT.Find("PRESENTATION.CUSTOM_BACKGROUND").Text({}, ""));
    if (sprite.empty()) return;
    // A layer given by the caller, even 0, places both backgrounds; otherwise the sprite takes
    // "Background".
    game.Stage->DrawSprite(sprite, 0, 0, layerOverride.value_or(game.Layer("Background")), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawCustomBackground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
