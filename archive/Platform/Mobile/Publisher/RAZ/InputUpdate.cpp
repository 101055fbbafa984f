// The older real-money input is the current one's phone step, with its busy report that counts a spin without results as
// over rather than failing; only the bonus skip differs: it always goes through the host's transition, and forgets the bonus
// music.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/Library/DirectInputKeys.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"

namespace rw {
namespace {

void HandleSkipBonus(PlatformInput& self) {
    Game& game = self.game;
    if (game.InBonus() && KeyOrShortcut(game, KEY_0, "0(zero)")) SkipBonusByHost(game);
}

void Load(Game& game) {
    game.Platform->Input->Ext<PublisherInput>().HandleSkipBonus = HandleSkipBonus;
}

const Module module{"Platform/Mobile/Publisher/RAZ/InputUpdate", Load};

}  // namespace
}  // namespace rw
