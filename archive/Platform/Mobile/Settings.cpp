// The older phone's settings beside the current ones: the spin button and the autoplay toggle are the platform's own, read
// from the tournament's tags in a tournament, and the reel window keeps the fractions of its settings.
#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "host/Host.h"

namespace rw {
namespace {

void ConfigureReelArea(PlatformSettings& self) {
    ConfigureMobileReelArea(self.game, false);
}

void Load(Game& game) {
    MobileSettings& touch = game.Platform->Settings->Ext<MobileSettings>();
    const bool tournament = TournamentEnabled(game);
    const std::string_view spin = tournament ? "TOURNAMENT_SPIN" : "SPIN";
    // Where the bridge is present the spin button is the host's; elsewhere it is the only way to spin.
    touch.spinButton = game.host.bridge ? ReadTouchArea(game, spin) : ReadSpinButton(game, spin);
    touch.autoplayToggle = ReadTouchArea(game, tournament ? "TOURNAMENT_AUTOPLAY" : "AUTOPLAY");
    game.Platform->Settings->ConfigureReelArea = ConfigureReelArea;
}

const Module module{"Platform/Mobile/Settings", Load};

}  // namespace
}  // namespace rw
