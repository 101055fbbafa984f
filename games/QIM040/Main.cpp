// The base game's underscore never starts on its own at launch: the layout's switch for it is off before the launch runs,
// and off again after every layout load.
#include "common/Game.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

constexpr std::string_view UnderscoreOnStart = "SOUND.START_BASE_UNDERSCORE_ON_START";

void LaunchWithoutUnderscore(Previous<&StageUtility::OnGameLaunch> previous, StageUtility& self) {
    self.game.LYT.Set(UnderscoreOnStart, false);
    previous(self);
}

void KeepUnderscoreOff(Previous<&StageUtility::LYTOverride> previous, StageUtility& self) {
    previous(self);
    self.game.LYT.Set(UnderscoreOnStart, false);
}

void Load(Game& game) {
    StageUtility& main = *game.MainUtility;
    main.OnGameLaunch.Wrap(LaunchWithoutUnderscore);
    main.LYTOverride.Wrap(KeepUnderscoreOff);
}

const Module module{"Main", Load};

}  // namespace
}  // namespace rw
