// The meter panel in full: every meter on its base layer, with no dim under an open bet widget, the feature meters at their
// own layer, the QEP and DURNA logos alone, and the roll-up pop-up drawn here, placed by the pick's layout items on phones
// while the pick board is up. The message lines are the platform's own again on every device, not the family's.
#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "families/QIM124/QIM124.h"
#include "features/SUPERSELECT/SuperSelect.h"

namespace rw {
namespace {

void Text(Game& game, std::string_view font, std::string_view text, int layer, Align alignment) {
    game.Slot->DrawString(font, text, 0, 0, layer, alignment, {}, 1, 1, {});
}

// The pick's own pop-up takes over only when both hold, a phone and the pick bonus; a phone
// outside the pick, or another device during it, gets the common pop-up below.
void DrawRollupPopup(PlatformUI& self) {
    Game& game = self.game;
    if (game.OnPhone() && PickStageOf(game).InPickBonus) return DrawPickRollupPopup(self);
    SlotObject& slot = *game.Slot;
    const int layer = game.Layer("RollupPop");
    // The roll-up's alpha fades the box and the win text together, while the intro movie is drawn
    // without it.
    const Tint color = Surface::GenerateColor(game.RollupPlayer->GetAlpha(), 1, 1, 1);
    // The movie gives way to the still box once it is done, so one of the two is behind the win
    // text on each frame.
    if (!slot.MovieIsDone("common_RollupPopupIntro"))
        slot.DrawMovie("common_RollupPopupIntro", 0, 0, layer, 1, 1);
    else
        slot.DrawSprite("common_RollupPopupBox", 0, 0, layer, color, nullptr, 1, 1);
    slot.DrawString("common_RollupPop", self.Ext<MobileUI>().Win, 0, 0, layer + 1, Align::Center, color, std::nullopt, std::nullopt, {});
}

void DrawUserInterfaceDefault(PlatformUI& self, std::string_view postfix) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    SlotObject& slot = *game.Slot;
    // Texts go one layer above the meters so that the art doesn't cover them. On phones the
    // backing and the logo move to the XP meter's layer, elsewhere they share the meters' own.
    const int meters = game.Layer("UIBase"), texts = meters + 1;
    const int backing = game.OnPhone() ? game.Layer("XPMeter") : meters;
    slot.DrawSprite("common_MeterBG", 0, 0, backing, {}, nullptr, 1, 1);
    // The common meter art is left out only on a phone with a feature drawer set; off phones it is
    // drawn even beneath feature meters.
    if (!(ui.DrawFeatureMeters && game.OnPhone()))
        slot.DrawSprite("common_Meters", LayoutScenes(game).GetSceneX("LINES", "X"), 54, meters, {}, nullptr, 1, 1);
    ui.DrawMetagame();

    Text(game, "common_CreditValue", game.MONETARY_FORMAT(ui.Credits), texts, Align::VCenter);
    // The postfix changes the fonts of the labels alone; the values keep one font whatever the
    // caller passes.
    Text(game, Cat("common_CreditMeter", postfix), "MeterPanel.CreditsLabel", texts, Align::Center);
    Text(game, "common_WinValue", ui.Win, texts, Align::VCenter);
    Text(game, Cat("common_WinMeter", postfix), "MeterPanel.WinLabel", texts, Align::Center);
    Text(game, "common_BetValue", MobileMoney(game, game.Utility().GetBet()), texts, Align::VCenter);
    Text(game, Cat("common_TotalBetMeter", postfix), "MeterPanel.BetLabel", texts, Align::Center);
    Text(game, "common_PerLineValue", ui.BetOptionFormatter(game.Stage->GetBetMultiplier(), ui.CurrencyAbbrev), texts, Align::VCenter);
    slot.DrawString("common_LinesValue", std::to_string(game.Utility().GetNumberOfLines()), 0, 0, texts, Align::VCenter, {}, std::nullopt,
                    std::nullopt, {});

    if (ui.DrawFeatureMeters) ui.DrawFeatureMeters(std::nullopt);
    // The tag serves twice: with the postfix it names the font, and bare it is the text to draw.
    Text(game, Cat(ui.LinesTag, postfix), ui.LinesTag, texts, Align::Center);
    Text(game, Cat(ui.PerLineTag, postfix), ui.PerLineTag, texts, Align::Center);
    DrawQepOrDurnaLogo(self, backing);
    if (game.Autoplay->SpinsRemaining > 0)
        Text(game, "autoplay_SpinsValue", std::to_string(game.Autoplay->SpinsRemaining), texts, Align::VCenter);
    if (game.RollupPlayer->drawRollupPopUp) DrawRollupPopup(self);
}

void Load(Game& game) {
    MobileUI& ui = game.Platform->UI->Ext<MobileUI>();
    ui.DrawUserInterfaceDefault = DrawUserInterfaceDefault;
    // The default must be assigned before this line, which reads it at once; in the other order a
    // game without a tournament would take the earlier drawer.
    ui.DrawUserInterface = TournamentEnabled(game) ? ui.DrawUserInterfaceTournament.Get() : ui.DrawUserInterfaceDefault.Get();
    // Read once at load, so the family's globals must already hold the function by then.
    ui.DrawSystemMessages = game.Ext<QIM124Globals>().drawSystemMessages;
}

const Module module{"Platform/Mobile/UIRender", Load};

}  // namespace
}  // namespace rw
