// The bell's smart loop is the layout's one loop movie for every symbol, above the win boxes.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Library/Symbol.h"
#include "common/MainStates/Bell.h"

namespace rw {
namespace {

void DrawSmartLoop(Bell& self, int reel, int segment) {
    Game& game = self.game;
    const std::string_view loop = game.LYT.Text("SPINNER.ANTICIPATION.SMART_MOVIE.LOOP", "");
    if (loop.empty() || !game.Stage->MovieExists(loop)) return;
    if (!game.Symbol->Animate(reel, segment, loop, false, game.Layer("WinBox") + 1, {}, {}, {}, {})) game.Stage->RewindMovie(loop);
}

void Load(Game& game) {
    game.MainStates.bell->DrawSmartLoop = DrawSmartLoop;
}

const Module module{"MainStates/MainBell", Load};

}  // namespace
}  // namespace rw
