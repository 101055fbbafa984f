// The older phone's message keys beside the current ones: a tournament's bet message names no bet, and every bet message
// writes its bet in the money format in force.
#include "archive/Platform/Mobile/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string BetMessageTournament(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const bool ways = stage.CheckFeature("Ways");
    game.Stage->SetVarValue(ways ? "WAYS" : "PAYLINES", std::to_string(stage.GetNumberOfLines()));
    return ways ? "InGame.PlayingNWaysNoBet" : "InGame.PlayingNLinesNoBet";
}

std::string TournamentBetMessage(SystemText& self) {
    return self.Ext<OlderMobileSystemText>().BetMessageTournament();
}

// The current message writes a group-pays bet in the host's money format whatever formatter a layer gives.
std::string BetMessageDef(Previous<&SystemText::BetMessageDef> previous, SystemText& self) {
    std::string key = previous(self);
    Game& game = self.game;
    if (key == "InGame.PlayingSymbols")
        game.Stage->SetVarValue("BET", self.MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return key;
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Ext<OlderMobileSystemText>().BetMessageTournament = BetMessageTournament;
    text.BetMessageDef.Wrap(BetMessageDef);
    if (TournamentEnabled(game)) text.BetMessage = TournamentBetMessage;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
