// The phone's input step as this game has it: a roll-up is slammed on the press, not the release; Q and J do nothing; the
// host is not told each frame whether the bonus is on; and no custom step runs first. The body takes the platform's place
// in the same input object, so the slam and whatever other layers attached to it stay.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"

namespace rw {
namespace {

constexpr PhoneInputRules Rules{.slamOnPress = true, .automatedGaffeAndJackpotKeys = false, .reportInBonus = false};

void Update(PlatformInput& self) {
    PhoneInputUpdate(self, Rules);
}

void Load(Game& game) {
    game.Platform->Input->Update = Update;
}

const Module module{"Platform/Mobile/InputUpdate", Load};

}  // namespace
}  // namespace rw
