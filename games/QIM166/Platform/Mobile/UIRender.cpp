// The meter panel shows the QEP and DURNA logos alone, and on phones the roll-up pop-up of the pick stands where the pick's
// layout tags place it.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "games/QIM166/QIM166.h"

namespace rw::QIM166 {
namespace {

void PickPopupByItsTags(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!InPick(game) || !game.OnPhone()) return previous(self);
    DrawPickRollupPopup(self);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawPartnerLogo = DrawQepOrDurnaLogo;
    ui.DrawRollupPopup.Wrap(PickPopupByItsTags);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM166
