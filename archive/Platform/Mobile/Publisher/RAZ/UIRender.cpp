// The older real-money meters, chosen once as the module loads: the tournament's, or the money meters of the host-owned
// interface. The platform's spin button and background stay. The win meter shows the win of this frame in cents, as the
// money format reads an amount, not the host's formatted text.
#include "archive/Platform/OlderPlatform.h"
#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/Publisher.h"
#include "common/RollupPlayer.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {

namespace {

// The win shown this frame: the win meter less what the roll-up has still to count.
Money ShownWin(Game& game) {
    return game.Utility().winMeter - StillToCount(*game.RollupPlayer);
}

void DrawUserInterfaceRAZ(PlatformUI& self, std::string_view) {
    Game& game = self.game;
    DrawRealMoneyMeters(self, game.MONETARY_FORMAT(ShownWin(game), true));
}

void Text(Game& game, std::string_view font, std::string_view text, int layer, Align align) {
    game.Slot->DrawString(font, text, 0, 0, layer, align, {}, 1, 1);
}

void DrawUserInterfaceTournament(PlatformUI& self, std::string_view postfix) {
    Game& game = self.game;
    const MetaGame::TournamentState& tournament = game.MetaGame->Tournament;
    const int base = game.Layer("UIBase");
    Text(game, "tournament_WinValue", HostMoneyText(game, ShownWin(game), ""), base + 1, Align::VCenter);
    Text(game, "tournament_ScoreValue", HostMoneyText(game, self.Ext<MobileUI>().Credits, ""), base + 1, Align::VCenter);
    Text(game, "tournament_RankValue", std::to_string(tournament.Rank), base + 1, Align::VCenter);
    if (!game.InBonus() && tournament.MaxSpins > 0)
        Text(game, "tournament_MaxSpinsValue", std::to_string(tournament.MaxSpins), base + 1, Align::VCenter);
    for (const std::string_view meter : {"tournament_WinMeter", "tournament_ScoreMeter", "tournament_RankMeter"})
        Text(game, Cat(meter, postfix), "", base + 1, Align::Center);
    const double x = game.host.scenes ? game.host.scenes->GetSceneFloat("LINES", "X") : 0;
    game.Slot->DrawSprite("tournament_Meters", x, 54, base, {}, nullptr, 1, 1);
    Text(game, Cat("tournament_BetInfo", postfix), "", base, Align::Center);
}

void Load(Game& game) {
    PlatformUI& ui = *game.Platform->UI;
    MobileUI& mobile = ui.Ext<MobileUI>();
    OlderRealMoneyUI& older = ui.Ext<OlderRealMoneyUI>();
    mobile.DrawUserInterfaceTournament = DrawUserInterfaceTournament;
    older.DrawUserInterfaceRAZ = DrawUserInterfaceRAZ;
    mobile.DrawMetagame.Clear();
    if (game.MetaGame->Tournament.IsEnabled)
        mobile.DrawUserInterface = mobile.DrawUserInterfaceTournament;
    else
        mobile.DrawUserInterface = older.DrawUserInterfaceRAZ.Get();
    mobile.BetOptionFormatter = RealMoneyPerLine;
}

const Module module{"Platform/Mobile/Publisher/RAZ/UIRender", Load};

}  // namespace
}  // namespace rw
