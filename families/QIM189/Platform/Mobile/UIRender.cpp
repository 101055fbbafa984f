// On phones and tablets the free games show the picked major's background; on phones their bezel is the major's too.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/PICKBONUSMAJOR/PickBonusMajor.h"

namespace rw {
namespace {

std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    return game.InBonus() ? Cat("Background", PBMajorOf(game).pickSymbol) : std::string("Background");
}

// Always a sprite, where the platform's own plays a "Bezel" movie when there is one.
void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    const bool major = game.InBonus() && game.OnPhone();
    const std::string bezel = major ? Cat("Bezel", PBMajorOf(game).pickSymbol) : std::string("Bezel");
    game.Stage->DrawSprite(bezel, 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.GetBackgroundAsset = GetBackgroundAsset;
    ui.DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
