// Three background movies loop on their own lengths behind the game, except on a smartphone.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

constexpr std::array<std::string_view, 3> Backgrounds{"Boy_Background", "Girl_Background", "Glass_Background"};

void DrawBackgroundMovies(PlatformUI& self) {
    Game& game = self.game;
    if (game.PLATFORM == "SMARTPHONE") return;
    const int layer = game.Layer("BackgroundAnimation");
    for (const std::string_view movie : Backgrounds) game.Stage->DrawMovie(movie, 0, 0, layer, 1, 1, {}, nullptr);
    for (const std::string_view movie : Backgrounds)
        if (game.Stage->MovieIsDone(movie)) game.Stage->RewindMovie(movie);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawBackgroundMovies;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
