// The pick screen is drawn by the interface's customised hook, while the stage's pick board is up.
#include "common/Platform.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void DrawCustomizedUI(PlatformUI& self) {
    DrawPicksWhileUp(self.game);
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI = DrawCustomizedUI;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
