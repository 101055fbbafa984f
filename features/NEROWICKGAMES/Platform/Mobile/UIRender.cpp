// The reel texture and the bezel shake with the reels.
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "features/NEROWICKGAMES/Nerowick.h"

namespace rw {
namespace {

// Draws the reel texture and the bezel at their configured places plus the shake's current
// offsets, so both move with the reels. The background drawer is wrapped and runs the earlier one
// first, while the bezel drawer is replaced outright. Both read the Precog object through a
// reference, so it must exist before the first draw.
void DrawAppBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    previous(self, layerOverride);
    Game& game = self.game;
    if (!game.Stage->SpriteExists("ReelTexture")) return;
    const Precog& precog = PrecogOf(game);
    // Without a configured place the texture sits at the origin, moved only by the shake.
    const Point place =
        ActiveSettings(game).reelTexture ? Point{ActiveSettings(game).reelTexture->x, ActiveSettings(game).reelTexture->y} : Point{};
    game.Stage->DrawSprite("ReelTexture", place.x + precog.xOffset, place.y + precog.yOffset,
                           layerOverride.value_or(game.Layer("ReelTexture")), {}, nullptr, 1, 1);
}

void DrawBezel(PlatformUI& self) {
    Game& game = self.game;
    const Precog& precog = PrecogOf(game);
    Point place;
    // Offsets are looked up by stage name; a stage without an entry keeps 0, 0.
    if (const auto& offsets = ActiveSettings(game).backgroundOffsets)
        if (const auto found = offsets->find(game.StageName()); found != offsets->end()) place = found->second;
    const double x = place.x + precog.xOffset, y = place.y + precog.yOffset;
    // A bezel movie takes precedence over the sprite of the same name.
    if (game.Stage->MovieExists("Bezel"))
        game.Stage->DrawMovie("Bezel", x, y, game.Layer("Bezel"), 1, 1);
    else
        game.Stage->DrawSprite("Bezel", x, y, game.Layer("Bezel"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawAppBackground.Wrap(DrawAppBackground);
    ui.Ext<MobileUI>().DrawBezel = DrawBezel;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
