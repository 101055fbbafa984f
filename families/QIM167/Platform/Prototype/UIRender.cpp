// The free games draw the chosen option's background, reel texture and bezel; the main stage the platform's own, whose
// drawer settles once whether its background moves.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Prototype/Prototype.h"
#include "families/QIM167/QIM167.h"

namespace rw {
namespace {

struct OptionBackground : Extension<PlatformUI> {
    HOOK(DrawBonusBackground, void());
    // The platform's main-stage drawer, as it stands after it has settled.
    HOOK(DrawBackgroundHelper, void());
};

void DrawBonusBackground(PlatformUI& self) {
    Game& game = self.game;
    const Settings& settings = ActiveSettings(game);
    GameStage& stage = *game.Stage;
    host::Scenes& scenes = LayoutScenes(game);
    const auto at = [](const std::optional<PanelPoint>& point) { return point ? Point{point->x, point->y} : Point{}; };
    const Point background = at(settings.background), bezel = at(settings.bezel);
    stage.DrawSprite(Dressed(game, "Background"), background.x, background.y, game.Layer("Background"), {}, nullptr, 1, 1);
    stage.DrawSprite(Dressed(game, "ReelTexture"), scenes.GetSceneInt("REEL_TEXTURE", "X"), scenes.GetSceneInt("REEL_TEXTURE", "Y"),
                     game.Layer("ReelTexture"), {}, nullptr, 1, 1);
    stage.DrawSprite(Dressed(game, "Bezel"), bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void DrawBackground(PlatformUI& self) {
    OptionBackground& option = self.Ext<OptionBackground>();
    if (self.game.InBonus()) {
        option.DrawBonusBackground();
        return;
    }
    // The platform's drawer replaces the member it runs as when it settles: it runs in its own place, and what it leaves there
    // becomes the helper.
    PrototypeUI& parts = self.Ext<PrototypeUI>();
    parts.DrawBackground = option.DrawBackgroundHelper.Get();
    parts.DrawBackground();
    option.DrawBackgroundHelper = parts.DrawBackground.Get();
    parts.DrawBackground = DrawBackground;
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    PrototypeUI& parts = ui.Ext<PrototypeUI>();
    OptionBackground& option = ui.Ext<OptionBackground>();
    option.DrawBonusBackground = DrawBonusBackground;
    option.DrawBackgroundHelper = parts.DrawBackground.Get();
    parts.DrawBackground = DrawBackground;
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
