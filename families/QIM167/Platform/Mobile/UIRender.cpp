// The free games wear the chosen option's background and bezel; the main stage its plain ones.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM167/QIM167.h"

namespace rw {
namespace {

// Keeps the bezel drawer that was installed before this module's, for the main stage to go on
// using.
struct OptionBezel : Extension<PlatformUI> {
    HOOK(common_DrawBezel, void());
};

std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    // With option 2 chosen the free games get "Background2"; with pickChoice at 0 they get the
    // plain "Background".
    return game.InBonus() ? Dressed(game, "Background") : std::string("Background");
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus()) {
        self.Ext<OptionBezel>().common_DrawBezel();
        return;
    }
    game.Stage->DrawSprite(Dressed(game, "Bezel"), 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    // The earlier drawer must be saved before the next line replaces it: saved afterwards, it
    // would be DrawBezel itself, which would call itself without end on the main stage.
    ui.Ext<OptionBezel>().common_DrawBezel = mobile.DrawBezel.Get();
    mobile.DrawBezel = DrawBezel;
    mobile.GetBackgroundAsset = GetBackgroundAsset;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
