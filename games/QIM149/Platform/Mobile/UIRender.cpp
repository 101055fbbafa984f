// The meter panel keeps every meter on its base layer, with no dim under an open bet widget, shows the QEP and DURNA logos
// alone, and on phones moves the roll-up pop-up to the pick's places while the pick board is up. The message lines are the
// platform's own again on every device, not the family's.
#include <utility>

#include "common/Game.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM124/QIM124.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void DrawUserInterfaceDefault(Previous<&MobileUI::DrawUserInterfaceDefault> previous, PlatformUI& self, std::string_view postfix) {
    PlatformUI& ui = *self.game.Platform->UI;
    const bool widgetUp = std::exchange(ui.BetWidgetUp, false);
    previous(self, postfix);
    ui.BetWidgetUp = widgetUp;
}

void DrawRollupPopup(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (game.OnPhone() && PickStageOf(game).InPickBonus) return DrawPickRollupPopup(self);
    previous(self);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawUserInterfaceDefault.Wrap(DrawUserInterfaceDefault);
    ui.DrawUserInterface = TournamentEnabled(game) ? ui.DrawUserInterfaceTournament.Get() : ui.DrawUserInterfaceDefault.Get();
    ui.DrawPartnerLogo = DrawQepOrDurnaLogo;
    ui.DrawRollupPopup.Wrap(DrawRollupPopup);
    ui.DrawSystemMessages = game.Ext<QIM124Globals>().drawSystemMessages;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
