// The top payline overlay: drawn every frame from boot on, also during transitions and the bonus, from the stage's own art
// or the shared one.
#include "common/Library/ShadowState.h"
#include "common/Library/Stage.h"
#include "features/STEPPER/Stepper.h"

namespace rw {
namespace {

void Draw(ShadowEvent& self) {
    Game& game = self.game;
    Surface& owner = game.Stage->SpriteExists("Top_Payline") ? static_cast<Surface&>(*game.Stage) : *game.Slot;
    owner.DrawSprite("Top_Payline", 0, 0, game.Layer("TopPayline"), {}, nullptr, 1, 1);
}

void Load(Game& game) {
    const Ref<ShadowEvent> overlay = game.ShadowState->CustomEvent("JustBootedUp", "");
    overlay->OnStateUpdate = Draw;
    game.ShadowStates["TopPayline"] = overlay;
}

const Module module{"TopPayline", Load};

}  // namespace
}  // namespace rw
