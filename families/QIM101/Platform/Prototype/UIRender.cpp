// The development platform draws the ladder's board over its interface as well, so that the ladder can be played there.
#include "common/Platform.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void BoardOverInterface(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    previous(self);
    if (InJackpot(self.game)) JackpotUtilityOf(self.game).DrawJackpotUI();
}

void Load(Game& game) {
    game.Platform->UI->DrawCustomizedUI.Wrap(BoardOverInterface);
}

const Module module{"Platform/Prototype/UIRender", Load};

}  // namespace
}  // namespace rw
