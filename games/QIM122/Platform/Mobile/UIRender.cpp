// The stage's foreground sprite lies over the bezel, on its own layer, on phones and tablets alike.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawForeground(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    previous(self);
    Game& game = self.game;
    game.Stage->DrawSprite("Foreground", 0, 0, game.Layer("Foreground"), {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel.Wrap(DrawForeground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
