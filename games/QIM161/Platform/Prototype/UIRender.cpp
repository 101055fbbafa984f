// A moving background is drawn before the reel texture and the bezel; a still one as the platform draws it. Chosen once.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Prototype/Prototype.h"

namespace rw {
namespace {

void DrawMovieFirst(PlatformUI& self) {
    Game& game = self.game;
    Settings& settings = ActiveSettings(game);
    self.Ext<PrototypeUI>().DrawAppBackground(std::nullopt);
    const PanelPoint texture = settings.reelTexture.value_or(PanelPoint{}), bezel = settings.bezel.value_or(PanelPoint{});
    game.Stage->DrawSprite("ReelTexture", texture.x, texture.y, game.Layer("ReelTexture"), {}, nullptr, 1, 1, {});
    game.Stage->DrawSprite("Bezel", bezel.x, bezel.y, game.Layer("Bezel"), {}, nullptr, 1, 1, {});
}

void ChooseBackground(Previous<&PrototypeUI::DrawBackground> previous, PlatformUI& self) {
    if (!self.game.Stage->MovieExists("Background")) return previous(self);
    self.Ext<PrototypeUI>().DrawBackground = DrawMovieFirst;
    DrawMovieFirst(self);
}

void Load(Game& game) {
    game.Platform->UI->Ext<PrototypeUI>().DrawBackground.Wrap(ChooseBackground);
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
