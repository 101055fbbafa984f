// Tablets and desktops show the main stage without its bezel; phones keep it in both stages, and every platform in the
// bonus stage.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    if (!game.OnPhone() && game.StageName() == "Main") return;
    const int layer = game.Layer("Bezel");
    if (game.Stage->MovieExists("Bezel"))
        game.Stage->DrawMovie("Bezel", 0, 0, layer, 1, 1);
    else
        game.Stage->DrawSprite("Bezel", 0, 0, layer, {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
