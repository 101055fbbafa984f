// On the development platform too, the pick screen is drawn by the customised hook while the board is up.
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

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
