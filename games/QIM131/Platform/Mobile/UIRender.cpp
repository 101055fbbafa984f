// The stage background on phones and tablets: the stage's "Background", or on phones the shared "common_GameBG"; a sprite
// at the origin, or a movie where the layout puts the stage's background, at its scale, looping. Then the bezel sprite, and
// no interface overlay.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "games/QIM131/QIM131.h"

namespace rw::QIM131 {
namespace {

Point BackgroundOffset(Game& game) {
    const Settings& settings = *game.Settings2;
    if (!settings.backgroundOffsets) return {};
    const auto found = settings.backgroundOffsets->find(game.StageName());
    return found != settings.backgroundOffsets->end() ? found->second : Point{};
}

void DrawAppBackground(PlatformUI& self, std::optional<int>) {
    Game& game = self.game;
    Surface& owner = game.OnPhone() ? static_cast<Surface&>(*game.Slot) : *game.Stage;
    const std::string_view background = game.OnPhone() ? "common_GameBG" : "Background";
    const int layer = game.Layer("Background");
    if (owner.SpriteExists(background)) {
        owner.DrawSprite(background, 0, 0, layer, {}, nullptr, 1, 1);
    } else if (owner.MovieExists(background)) {
        const Point at = BackgroundOffset(game), scale = BackgroundScale(game);
        owner.DrawMovie(background, at.x, at.y, layer, scale.x, scale.y);
        if (owner.MovieIsDone(background)) owner.RewindMovie(background);
    }
    game.Stage->DrawSprite("Bezel", 0, 0, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    game.Platform->UI->DrawAppBackground = DrawAppBackground;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM131
