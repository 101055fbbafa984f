// The touch screens show the respins left during the respins' pause and loop, and the family's own bezel.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/RESPINS/Respins.h"
#include "host/Scenes.h"

namespace rw {
namespace {

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    RespinStage& respins = Respins(game);
    if (respins.RespinState != "pause" && respins.RespinState != "loop") return;
    // Worked out anew at each drawing: 8 respins with 3 played leave 5, drawn as "ReSpins" with
    // the number 5 over it.
    respins.remainingSpins = respins.NumberRespins - respins.RespinsPlayed;
    const int layer = game.Layer("Banners");
    // With 8 of 8 played nothing is left, so the last respin has its own sprite and no number.
    if (respins.remainingSpins <= 0) {
        game.Stage->DrawSprite("LastReSpin", 0, 0, layer, {}, nullptr, 1, 1, {});
        return;
    }
    // The singular sprite serves exactly 1; zero and below have returned above.
    game.Stage->DrawSprite(respins.remainingSpins == 1 ? "ReSpin" : "ReSpins", 0, 0, layer, {}, nullptr, 1, 1, {});
    game.Stage->DrawString("RespinFont", Cat(respins.remainingSpins), 0, 0, layer, Align::Center, {}, 5, 5, {});
}

// The two side pieces take their places from the layout's scene points, so moving them is a matter
// of the layout and not of this code.
void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    const int layer = game.Layer("Bezel");
    host::Scenes& scenes = LayoutScenes(game);
    const Point left = ScenePoint(scenes, "LEFT"), right = ScenePoint(scenes, "RIGHT");
    game.Stage->DrawSprite("WaysLeft", left.x, left.y, layer, {}, nullptr, 1, 1, {});
    game.Stage->DrawSprite("WaysRight", right.x, right.y, layer, {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    // The bezel hook sits on the mobile extension of the UI, unlike the customized drawing above.
    ui.Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
