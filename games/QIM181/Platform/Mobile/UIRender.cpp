// The free games' bezel sprite and background are the chosen high symbol's; a bezel movie, where the stage has one, stands in
// both stages, as the platform draws it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM119/QIM119.h"

namespace rw {
namespace {

std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    return game.InBonus() ? Cat("Background", HighLowPickOf(game).HiSymbol) : "Background";
}

void DrawChosenBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!game.InBonus() || game.Stage->MovieExists("Bezel")) return previous(self);
    game.Stage->DrawSprite(Cat("Bezel", HighLowPickOf(game).HiSymbol), 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.DrawBezel.Wrap(DrawChosenBezel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
