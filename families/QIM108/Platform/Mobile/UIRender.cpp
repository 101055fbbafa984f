// The free games' background is the chosen major's.
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string GetBackgroundAsset(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() != "Bonus") return "Background";
    return Cat("HP", game.MainUtility->pickChoice, "Background");
}

void Load(Game& game) {
    game.Platform->UI->Ext<MobileUI>().GetBackgroundAsset = GetBackgroundAsset;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
