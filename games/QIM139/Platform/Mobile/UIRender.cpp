// The interface's own part is the Vorpel movie over the whole screen, paused on its first picture until a move to the highest
// bet level plays it.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "games/QIM139/QIM139.h"

namespace rw {
namespace {

constexpr std::string_view Vorpel = "GristvaleVorpel";

void DrawVorpel(PlatformUI& self) {
    Game& game = self.game;
    VorpelMovie& movie = self.Ext<VorpelMovie>();
    if (!movie.VorpelInit) {
        game.Stage->TogglePause(Vorpel);
        movie.VorpelPaused = movie.VorpelInit = true;
    }
    game.Stage->DrawMovie(Vorpel, 0, 0, game.Layer("VardleLootUIBase"), 1, 1, {}, nullptr);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawVorpel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
