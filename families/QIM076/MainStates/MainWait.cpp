// The host's answer to a spin is awaited for 30 s before the game gives up and rests.
#include "common/Game.h"
#include "common/MainStates/Wait.h"

namespace rw {
namespace {

constexpr double AnswerSeconds = 30;

void Load(Game& game) {
    game.MainStates.wait->MaxWaitTime = AnswerSeconds;
}

const Module module{"MainStates/MainWait", Load};

}  // namespace
}  // namespace rw
