// The pick screen is drawn by the interface's customised hook, while the stage's pick board is up. Off the phone the message
// lines are the family's own, and the bonus widget shows as soon as the bonus stage is current.
#include "common/Game.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "families/QIM124/QIM124.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void DrawCustomizedUI(PlatformUI& self) {
    DrawPicksWhileUp(self.game);
}

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    if (game.OnPhone()) return game.Ext<QIM124Globals>().drawSystemMessages(self);
    DrawMessageLines(game);
    const bool freeSpins = game.InBonus() && game.LYT.IsSet("PRESENTATION.SHOW_FREE_GAMES_WIDGET");
    game.Slot->ShowWidget("FreeSpinsIndicator", freeSpins);
    game.Slot->ShowWidget("Logo", !freeSpins);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.DrawCustomizedUI = DrawCustomizedUI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    game.Ext<QIM124Globals>().drawSystemMessages = mobile.DrawSystemMessages.Get();
    mobile.DrawSystemMessages = DrawSystemMessages;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
