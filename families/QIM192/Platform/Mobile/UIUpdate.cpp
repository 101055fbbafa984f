// The low loop fades in as the game's interface first comes up.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void StartTheMusic(Previous<&PlatformUI::Init> previous, PlatformUI& self) {
    previous(self);
    UnderscorePlayerOf(self.game).startMainUnderscore();
}

void Load(Game& game) {
    game.Platform->UI->Init.Wrap(StartTheMusic);
}

const Module module{"Platform/Mobile/UIUpdate", Load};

}  // namespace
}  // namespace rw
