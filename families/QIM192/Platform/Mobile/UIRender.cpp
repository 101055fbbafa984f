// The render steps the main game's music once a frame, and in the free games and under transitions draws the dim of the
// reels left standing and the superstack's bezel effect.
#include "common/Game.h"
#include "common/Platform.h"
#include "families/QIM192/QIM192.h"
#include "families/QIM192/UnderscorePlayer.h"

namespace rw {
namespace {

void DrawCustomizedUI(PlatformUI& self) {
    Game& game = self.game;
    if (game.StageName() == "Main") UnderscorePlayerOf(game).handleMainUnderscore();
    if (game.StageName() == "Bonus" || game.TransitionPlaying) DrawDimAndBezel(game);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawCustomizedUI;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
