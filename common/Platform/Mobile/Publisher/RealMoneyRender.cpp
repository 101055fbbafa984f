// The real-money interfaces: RAZ and TALVO leave buttons, labels and backgrounds to the host and draw the meter values only;
// the web build draws the platform's panel with its own spin button, partner logo and no roll-up pop-up.
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

// Wires up how the real-money interfaces are drawn. InstallRealMoneyRender fills hooks of
// PlatformUI and MobileUI and branches on the hostInterface rule. With it, both user interface
// bodies end in DrawRealMoneyMeters, which writes formatted values at layout tags. Without it, the
// panel takes its texts from WebPanelValues and keeps the default drawing unless the layout brings
// an overlay of its own. The background hook keeps the body it displaces in RealMoneyPanel and
// runs it after its own sprite.
void DrawAppBackground(PlatformUI& self, std::optional<int> layer) {
    Game& game = self.game;
    game.Slot->DrawSprite("WidescreenBackground", 0, 0, layer.value_or(game.Layer("Background")), {}, nullptr, 1, 1);
    // The earlier body gets the caller's optional as it came, so an unset layer is still unset
    // there. It may be empty, when no body was installed before.
    if (const auto& earlier = game.Ext<RealMoneyPanel>().DrawAppBackgroundOrig) earlier(self, layer);
}

void Value(Game& game, std::string_view tag, std::string_view text, int layer) {
    game.Slot->DrawString(tag, text, 0, 0, layer, Align::VCenter, {}, 1, 1);
}

void DrawUserInterfaceRAZ(PlatformUI& self, std::string_view) {
    DrawRealMoneyMeters(self, self.game.MONETARY_FORMAT(self.Ext<MobileUI>().Win, true));
}

// The web build is made with a partner firm, whose logo it shows in place of the publisher's.
void DrawPartnerLogo(PlatformUI& self, int layer) {
    Game& game = self.game;
    // Without host control the partner is empty, matches none of the codes, and no logo is drawn.
    const std::string partner = game.host.control ? game.host.control->GetGamePartner() : "";
    const std::string_view logo = partner == "QEP"     ? "common_QEPLogo"
                                  : partner == "DURNA" ? "common_DurnaLogo"
                                  : partner == "NWQ"   ? "common_NWQLogo"
                                                       : "";
    if (!logo.empty()) game.Slot->DrawSprite(logo, 1306, 874, layer, {}, nullptr, 1.4, 1.55);
}

// The web build's values in its own format with the amount alone, so that the meters' fonts draw the letters of the signs.
MeterPanelValues WebPanelValues(PlatformUI& self) {
    Game& game = self.game;
    const MobileUI& ui = self.Ext<MobileUI>();
    return {.credits = game.MONETARY_FORMAT(ui.Credits.ToDouble()),
            .win = game.MONETARY_FORMAT(ui.Win),
            .bet = game.MONETARY_FORMAT(game.Utility().GetBet().ToText()),
            .perLine = game.MONETARY_FORMAT(game.Stage->GetBetMultiplier())};
}

}  // namespace

std::string RealMoneyPerLine(PlatformUI& self, double value, std::string_view currency) {
    return self.game.MONETARY_FORMAT(value, CurrencySet(self.game, currency));
}

void DrawRealMoneyMeters(PlatformUI& self, std::string_view win) {
    Game& game = self.game;
    MobileUI& ui = self.Ext<MobileUI>();
    StageUtility& stage = game.Utility();
    const int layer = game.Layer("UIBase") + 1;
    const std::string credits = game.MONETARY_FORMAT(ui.Credits.ToDouble(), true);
    Value(game, "depositValue", credits, layer);
    if (game.PLATFORM == "TABLET") Value(game, "creditValue", credits, layer);
    Value(game, "common_WinValue", win, layer);
    Value(game, "common_BetValue", game.MONETARY_FORMAT(stage.GetBet(), true), layer);
    // This goes through the hook, not straight to RealMoneyPerLine, so a layer that replaces
    // BetOptionFormatter changes this meter too.
    Value(game, "common_PerLineValue", ui.BetOptionFormatter(game.Stage->GetBetMultiplier(), ui.CurrencyAbbrev), layer);
    Value(game, "common_LinesValue", std::to_string(stage.GetNumberOfLines()), layer);
    if (!game.InBonus()) return;
    // The free games counter is passed as keys, not as formatted text like the meters above.
    for (const auto& [tag, key] : {std::pair{"fg_Text", "InGame.FreeGamesLabel1"},
                                   {"fg_Curr", "Variables.RemainingGames"},
                                   {"fg_Of", "InGame.FreeGamesLabel2"},
                                   {"fg_Total", "Variables.TotalGames"}})
        game.Slot->DrawString(tag, key, 0, 0, 0, Align::Center, {}, 1, 1);
}

void InstallRealMoneyRender(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    mobile.DrawMetagame.Clear();
    mobile.BetOptionFormatter = RealMoneyPerLine;
    // This branch returns early, so the background hook is left as it was.
    if (!RulesOf(game).hostInterface) {
        InstallSpinButton(game, false);
        mobile.DrawRollupPopup.Clear();
        mobile.DrawPartnerLogo = DrawPartnerLogo;
        mobile.GetPanelValues = WebPanelValues;
        // A layout with its own overlay gets no drawn interface; otherwise the default is set
        // again, which undoes what an earlier layer put in the hook.
        if (game.Slot->SpriteExists("CUSTOM_UI_OVERLAY"))
            mobile.DrawUserInterface.Clear();
        else
            mobile.DrawUserInterface = mobile.DrawUserInterfaceDefault;
        return;
    }
    mobile.DrawSpinButton.Clear();
    // Read before the next line replaces the hook; the other way round, DrawAppBackground would be
    // saved as its own predecessor and call itself without end.
    game.Ext<RealMoneyPanel>().DrawAppBackgroundOrig = ui.DrawAppBackground.Get();
    ui.DrawAppBackground = DrawAppBackground;
    if (RulesOf(game).folder != "RAZ") {
        mobile.DrawUserInterface = DrawUserInterfaceRAZ;
        return;
    }
    // For RAZ the body also goes into the hook of PublisherUI, and the mobile hook is filled from
    // there.
    PublisherUI& own = ui.Ext<PublisherUI>();
    own.DrawUserInterfaceRAZ = DrawUserInterfaceRAZ;
    mobile.DrawUserInterface = own.DrawUserInterfaceRAZ.Get();
}

}  // namespace rw
