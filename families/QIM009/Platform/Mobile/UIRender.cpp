// The family's interface: on a dimmed phone the dim lies under the interface rather than over it; the envelopes beside
// transition movies lie under the from-bonus layer; no customised parts, symbol names or progressive meters are drawn. The
// messages switch the free-spins indicator alone, never the logo.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/PlainInterface.h"

namespace rw {
namespace {

void Render(PlatformUI& self, std::optional<int>) {
    RenderPlainInterface(self, self.game.Layer("TransitionFromBonus") - 1);
}

void DrawSystemMessages(PlatformUI& self) {
    DrawMessageLines(self.game);
    ShowFreeSpinsIndicator(self.game);
}

void Load(Game& game) {
    game.Platform->UI->Render = Render;
    game.Platform->UI->Ext<MobileUI>().DrawSystemMessages = DrawSystemMessages;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
