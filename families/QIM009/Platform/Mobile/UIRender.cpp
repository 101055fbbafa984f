// The family's interface: on a dimmed phone the dim lies under the interface rather than over it; the envelopes beside
// transition movies lie under the from-bonus layer; no customised parts, symbol names or progressive meters are drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

void DrawDim(Game& game) {
    const int layer = game.Layer("Max") - 2;
    game.LYT.Set("LAYERS.UIBase", layer);
    host::Scenes& scenes = LayoutScenes(game);
    const double width = scenes.GetSceneWidth("GLOBAL_BG", "WIDTH"), height = scenes.GetSceneHeight("GLOBAL_BG", "HEIGHT");
    const double spriteWidth = game.Slot->GetSpriteWidth("common_Dim"), spriteHeight = game.Slot->GetSpriteHeight("common_Dim");
    game.Slot->DrawSprite("common_Dim", scenes.GetSceneX("GLOBAL_BG", "X"), scenes.GetSceneY("GLOBAL_BG", "Y"), layer,
                          Surface::GenerateColor(0.7, 0, 0, 0), nullptr, spriteWidth > 0 ? width / spriteWidth : 1,
                          spriteHeight > 0 ? height / spriteHeight : 1);
}

void Render(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    const Tree uiBase = game.LYT.Find("LAYERS.UIBase");
    if (game.OnPhone() && self.GameIsDimmed) DrawDim(game);
    self.DrawAppBackground();
    ui.DrawBezel();
    ui.DrawSpinButton();
    ui.DrawUserInterface(game.OnPhone() ? "PHONE" : "");
    ui.DrawSystemMessages();
    if (ui.TransitionEnvelope == "TRUE" && ui.ShouldDrawTransitionEnvelopes()) {
        const int layer = game.Layer("TransitionFromBonus") - 1;
        game.Slot->DrawSprite("common_leftMovieEnvelope", 0, 0, layer, {}, nullptr, 1, 1);
        game.Slot->DrawSprite("common_rightMovieEnvelope", 0, 0, layer, {}, nullptr, 1, 1);
    }
    game.LYT.Set("LAYERS.UIBase", uiBase);
}

void Load(Game& game) {
    game.Platform->UI->Render = Render;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
