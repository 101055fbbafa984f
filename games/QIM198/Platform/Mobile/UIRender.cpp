// The pop-up dim takes the stage's fade picture only while the win cycle is the current state; elsewhere the shared dim.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MainStates/WinCycle.h"
#include "common/Platform.h"

namespace rw {
namespace {

constexpr std::string_view Backdrop = "PAYTABLE_BACKDROP";

void DrawDimOverlay(PlatformUI& self, int layer) {
    Game& game = self.game;
    const Ref<State>& current = game.CurrentState();
    if (current && current == game.StageState(&StageStates::winCycle)) return DrawBackgroundDim(game, layer, Backdrop);
    game.Slot->DrawSprite("common_Dim", 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = Backdrop});
}

void Load(Game& game) {
    game.Platform->UI->DrawDimOverlay = DrawDimOverlay;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
