// The message lines take the bonus stage's own right-hand text tag, and the free-spins widget waits for the first free spin
// while the transition into the bonus plays. Pop-ups always dim with the shared dim sprite, never the stage's reel fade.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Screen.h"

namespace rw {
namespace {

void DrawSystemMessages(PlatformUI& self) {
    Game& game = self.game;
    const Messages& messages = game.Utility().messages;
    const int layer = game.Layer("SystemText");
    const bool bonus = game.StageName() == "Bonus";
    game.Slot->DrawString("common_MsgAreaLeft", messages.left.text, 0, 0, layer, host::Align::Left, messages.left.color, 1, 1);
    game.Slot->DrawString("common_MsgAreaCenter", messages.center.text, 0, 0, layer, host::Align::Center, messages.center.color, 1, 1);
    game.Slot->DrawString(bonus ? "Bonus_MsgRight" : "common_MsgAreaRight", messages.right.text, 0, 0, layer, host::Align::Right,
                          messages.right.color, 1, 1);
    const bool transition = game.CurrentTransition || game.TransitionPlaying;
    const bool shown = bonus && (!transition || game.Stage->spinsPlayed() > 0) && game.LYT.IsSet("PRESENTATION.SHOW_FREE_GAMES_WIDGET");
    game.Slot->ShowWidget("FreeSpinsIndicator", shown);
}

void DrawDimOverlay(PlatformUI& self, int layer) {
    self.game.Slot->DrawSprite("common_Dim", 0, 0, layer, {}, nullptr, 1, 1, {.widgetTag = "PAYTABLE_BACKDROP"});
}

void Customize(Previous<&PlatformUI::Customize> previous, PlatformUI& self) {
    previous(self);
    self.Ext<MobileUI>().BetOptionFormatter = MultiplierOption;
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    ui.Ext<MobileUI>().DrawSystemMessages = DrawSystemMessages;
    ui.DrawDimOverlay = DrawDimOverlay;
    ui.Customize.Wrap(Customize);
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
