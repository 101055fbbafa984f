// The render steps the main game's music once a frame.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() == "Main") UnderscorePlayerOf(game).handleMainUnderscore();
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawCustomizedUI;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
