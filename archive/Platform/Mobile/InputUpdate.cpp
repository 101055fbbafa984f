// The older phone's input beside the current one: holding the spin button arms autoplay in the platform itself, a spin press
// within the tumbler's post-slam delay is none, a tap that slams a tumble's roll-up slams its explosion too, F9 reloads the
// scripts, the arrows, Q and J do nothing, the bonus skip goes through the host's transition, and the host is not told
// whether the bonus is on.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr PhoneInputRules Rules{.automatedGaffeAndJackpotKeys = false,
                                .reportInBonus = false,
                                .assetArrowKeys = false,
                                .scriptReloadKey = true,
                                .skipBonus = SkipBonusByHost};

void Update(PlatformInput& self) {
    ArmAutoplayByHold(self.game);
    if (self.customUpdate) self.customUpdate();
    PhoneInputUpdate(self, Rules);
}

// A release on the spin button alone: the current phone's press of an automated gaffe run in the bonus is not the older one's.
bool SpinPressed(PlatformInput& self) {
    Game& game = self.game;
    if (!game.ButtonPressed(&game.Platform->Settings->Ext<MobileSettings>().spinButton) || InPostSlamDelay(game)) return false;
    game.Platform->SpinActivityTimer = game.Now();
    return true;
}

void SlamAnywhere(PlatformInput& self) {
    SlamRollup(self);
    if (self.game.Utility().tumbling) self.Ext<PublisherInput>().SlamToExplode = true;
}

void Load(Game& game) {
    PlatformInput& input = *game.Platform->Input;
    input.Update = Update;
    input.SpinPressed = SpinPressed;
    input.HandleSlamAnyWhere = SlamAnywhere;
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace
}  // namespace rw
