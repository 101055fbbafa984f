// The meter panel and the spin button are not drawn while the credit pick runs, only the roll-up pop-up, which on phones
// the pick's own layout tags place; the panel shows the QEP and DURNA logos alone.
#include <utility>

#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM171/QIM171.h"
#include "host/Host.h"

namespace rw::QIM171 {
namespace {

bool StageInPick(Game& game) {
    return FamilyOf(game.Utility()).inPick;
}

// Outside the pick the platform's panel, but with every meter on the base layer: no dim under an open bet widget.
void PanelOutsidePick(Previous<&MobileUI::DrawUserInterfaceDefault> previous, PlatformUI& self, std::string_view postfix) {
    Game& game = self.game;
    if (StageInPick(game)) {
        if (game.RollupPlayer->drawRollupPopUp) self.Ext<MobileUI>().DrawRollupPopup();
        return;
    }
    PlatformUI& ui = *game.Platform->UI;
    const bool widgetUp = std::exchange(ui.BetWidgetUp, false);
    previous(self, postfix);
    ui.BetWidgetUp = widgetUp;
}

void TournamentPanelOutsidePick(Previous<&MobileUI::DrawUserInterfaceTournament> previous, PlatformUI& self, std::string_view postfix) {
    if (!StageInPick(self.game)) previous(self, postfix);
}

void SpinButtonOutsidePick(Previous<&MobileUI::DrawSpinButton> previous, PlatformUI& self) {
    if (!StageInPick(self.game)) previous(self);
}

// During a pick on phones the pop-up stands where the board leaves room for it.
void DrawRollupPopup(Previous<&MobileUI::DrawRollupPopup> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!StageInPick(game) || !game.OnPhone()) return previous(self);
    DrawPickRollupPopup(self);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawUserInterfaceDefault.Wrap(PanelOutsidePick);
    ui.DrawUserInterfaceTournament.Wrap(TournamentPanelOutsidePick);
    ui.DrawUserInterface = TournamentEnabled(game) ? ui.DrawUserInterfaceTournament.Get() : ui.DrawUserInterfaceDefault.Get();
    ui.DrawSpinButton.Wrap(SpinButtonOutsidePick);
    ui.DrawPartnerLogo = DrawQepOrDurnaLogo;
    ui.DrawRollupPopup.Wrap(DrawRollupPopup);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw::QIM171
