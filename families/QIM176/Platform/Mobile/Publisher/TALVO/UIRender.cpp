// The widescreen backdrop is drawn at the bezel layer, so that the game's own background does not cover it, and then the
// platform's stage background; the publisher's own wrapper, which draws the backdrop at the background layer, is passed by.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "families/QIM176/QIM176.h"

namespace rw {
namespace {

void DrawAppBackground(PlatformUI& self, std::optional<int> layer) {
    Game& game = self.game;
    game.Slot->DrawSprite("WidescreenBackground", 0, 0, layer.value_or(game.Layer("Bezel")), {}, nullptr, 1, 1);
    if (const auto& platform = game.Ext<RealMoneyPanel>().DrawAppBackgroundOrig) platform(self, layer);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<QIM176Background>().family_DrawAppBackground = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DrawAppBackground;
}

const Module module{"Platform/Mobile/Publisher/TALVO/UIRender", Load};

}  // namespace
}  // namespace rw
