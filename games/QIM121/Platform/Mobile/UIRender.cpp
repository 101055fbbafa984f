// Off the phone the game's foreground lies over the background.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

void DrawForeground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    if (game.PLATFORM != "SMARTPHONE") game.Stage->DrawSprite("Foreground", 0, 0, game.Layer("Foreground"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawForeground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
