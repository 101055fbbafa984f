// The stage background on phones and tablets: the stage's "Background", its sprite before its movie, then the bezel sprite.
// No phone colour, shared background or overlay, and no layer of the caller's.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

constexpr std::string_view Background = "Background";

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    GameStage& stage = *game.Stage;
    const int layer = game.Layer("Background");
    if (stage.SpriteExists(Background)) {
        stage.DrawSprite(Background, 0, 0, layer, {}, nullptr, 1, 1);
    } else if (stage.MovieExists(Background)) {
        stage.DrawMovie(Background, 0, 0, layer, 1, 1);
        if (stage.MovieIsDone(Background)) stage.RewindMovie(Background);
    }
    // Without a test: the stage holds it.
    stage.DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground = DrawAppBackground;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
