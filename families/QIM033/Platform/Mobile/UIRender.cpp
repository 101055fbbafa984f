// On a phone, two envelopes frame the door pick while it runs.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "families/QIM032/QIM032.h"

namespace rw {
namespace {

void DrawEnvelopes(PlatformUI& self) {
    Game& game = self.game;
    if (!PickOf(game).inPick || !game.OnPhone()) return;
    for (const std::string_view envelope : {"LeftEnvelope", "RightEnvelope"})
        game.Slot->DrawSprite(envelope, 0, 0, game.Layer("Envelopes"), {}, nullptr, 1, 1, {});
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawEnvelopes;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
