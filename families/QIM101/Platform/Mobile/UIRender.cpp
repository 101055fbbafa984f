// While the ladder is shown it takes the screen: its own background and bezel, the board over the interface, no free-games
// indicator, and on phones a panel of the meter background, the experience meters and the roll-up pop-up alone.
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "families/QIM101/QIM101.h"

namespace rw {
namespace {

void BoardOverInterface(Previous<&PlatformUI::DrawCustomizedUI> previous, PlatformUI& self) {
    previous(self);
    if (InJackpot(self.game)) JackpotUtilityOf(self.game).DrawJackpotUI();
}

void LadderBackground(Previous<&PlatformUI::DrawAppBackground> previous, PlatformUI& self, std::optional<int> layerOverride) {
    Game& game = self.game;
    if (!InJackpot(game)) return previous(self, layerOverride);
    game.Slot->DrawSprite("BackgroundJackpot", 0, 0, game.Layer("XPMeter") - 1, {}, nullptr, 1, 1, {});
}

void LadderBezel(Previous<&MobileUI::DrawBezel> previous, PlatformUI& self) {
    Game& game = self.game;
    if (!InJackpot(game)) return previous(self);
    game.Slot->DrawSprite("BezelJackpot", 0, 0, game.Layer("Jackpot"), {}, nullptr, 1, 1, {});
}

void HideSpinsIndicator(Previous<&MobileUI::DrawSystemMessages> previous, PlatformUI& self) {
    previous(self);
    if (InJackpot(self.game)) self.game.Slot->ShowWidget("FreeSpinsIndicator", false);
}

void ReducedPanel(Previous<&MobileUI::DrawUserInterfaceDefault> previous, PlatformUI& self, std::string_view postfix) {
    Game& game = self.game;
    if (!InJackpot(game) || !game.OnPhone()) return previous(self, postfix);
    MobileUI& ui = self.Ext<MobileUI>();
    game.Slot->DrawSprite("common_MeterBG", 0, 0, game.Layer("Jackpot") + 1, {}, nullptr, 1, 1, {});
    ui.DrawMetagame();
    if (game.RollupPlayer->drawRollupPopUp) ui.DrawRollupPopup();
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    ui.DrawCustomizedUI.Wrap(BoardOverInterface);
    ui.DrawAppBackground.Wrap(LadderBackground);
    mobile.DrawBezel.Wrap(LadderBezel);
    mobile.DrawSystemMessages.Wrap(HideSpinsIndicator);
    mobile.DrawUserInterfaceDefault.Wrap(ReducedPanel);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
