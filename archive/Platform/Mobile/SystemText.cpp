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

// Every bet message writes its bet in the money format in force, a group-pays game's too.
std::string GroupPaysBet(SystemText& self, const Money& bet) {
    return self.MoneyFormatFunc(bet, self.game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev);
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Ext<OlderMobileSystemText>().BetMessageTournament = BetMessageTournament;
    text.Ext<MobileBetMessage>().GroupPaysBet = GroupPaysBet;
    if (TournamentEnabled(game)) text.BetMessage = TournamentBetMessage;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
