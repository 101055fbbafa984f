// On phones and tablets the scatter feature's pop-ups show over the reels, and the background and the bezel are drawn again
// above and below the reel area, whatever the scatter-value pack's own configuration asks.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "families/QIM031/QIM031.h"
#include "features/SCATTERTALLEX/ScatterTallex.h"

namespace rw {
namespace {

// The pop-up with the later deadline shows, until that deadline has passed.
void DrawScatterPopUps(PlatformUI& self) {
    Game& game = self.game;
    ScatterPopUps& popUps = game.MainUtility->Ext<ScatterPopUps>();
    const Settings& settings = ActiveSettings(game);
    for (const auto& [sprite, shown, other] :
         {std::tuple{"ScatterOn", popUps.scatterOn, popUps.scatterOff}, {"ScatterOff", popUps.scatterOff, popUps.scatterOn}}) {
        if (!(shown > other)) continue;
        game.Stage->DrawSprite(sprite, settings.reelStripStart.x, settings.reelStripStart.y, game.Layer("ScatterPopup"), {}, nullptr,
                               settings.horizontalTransitionScale, settings.verticalTransitionScale);
        if (game.Now() >= shown) popUps = {};
    }
}

void DrawMasks(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    const Area& area = game.Platform->Settings->reelArea;
    if (area.width <= 0 || area.height <= 0) return;
    ScatterTallexUI& masks = self.Ext<ScatterTallexUI>();
    masks.DrawBackgroundMasks(*game.Stage, "GAME_BG", "GameBackground");
    masks.DrawBackgroundMasks(*game.Stage, "GAME_BEZEL", "GameBezel");
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawScatterPopUps;
    ui.DrawAppBackground.Wrap(DrawMasks);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
