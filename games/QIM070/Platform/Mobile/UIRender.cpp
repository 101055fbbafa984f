// Off the phone an animated background loops over the stage's background, on the same layer.
#include "common/Game.h"
#include "common/Library/Helper.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"

namespace rw {
namespace {

constexpr std::string_view AnimatedBackground = "AnimBG";

void DrawAnimatedBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    const int layer = layerOverride.value_or(game.Layer("Background"));
    previous(self, layerOverride);
    if (game.OnPhone()) return;
    game.Stage->DrawMovie(AnimatedBackground, 0, 0, layer, 1, 1);
    RewindMovieCheck(*game.Stage, AnimatedBackground);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground.Wrap(DrawAnimatedBackground);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
