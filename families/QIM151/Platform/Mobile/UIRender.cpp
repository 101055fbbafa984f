// While the pick board shows, the background is the board of the chosen volatility, two layers above the background, and no
// bezel is drawn.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM151/QIM151.h"

namespace rw::QIM151 {
namespace {

void DrawPickBackground(Game& game) {
    game.Stage->DrawSprite(Cat("PBBackground", PickBonusOf(game).volatility), 0, 0, game.Layer("Background") + 2, {}, nullptr, 1, 1);
}

void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layer) {
    if (!PickBonusOf(self.game).inPick) return previous(self, layer);
    DrawPickBackground(self.game);
}

void DrawBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    if (!PickBonusOf(self.game).inPick) previous(self);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground.Wrap(DrawAppBackground);
    ui.Ext<MobileUI>().DrawBezel.Wrap(DrawBezel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM151
