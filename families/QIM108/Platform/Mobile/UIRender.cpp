// The free games' background is the chosen major's.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

// A bonus entered with no major chosen keeps the plain background, as it keeps the plain banners.
std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    const int chosen = game.MainUtility->pickChoice;
    if (game.StageName() != "Bonus" || chosen == 0) return "Background";
    return Cat("HP", chosen, "Background");
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().GetBackgroundAsset = GetBackgroundAsset;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
