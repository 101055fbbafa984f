// In a tournament the bet message names the lines, ways or symbols played, and no bet; otherwise it is the default bet
// message in force when the publisher loads.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform/Mobile/Publisher/TournamentBetMessage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

std::string BetMessageTournament(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    const bool ways = stage.CheckFeature("Ways"), groupPays = !ways && stage.CheckFeature("GroupPays");
    const int count = groupPays ? game.Stage->GetReelCount() * game.Stage->GetSegmentCount(1) : stage.GetNumberOfLines();
    game.Stage->SetVarValue(ways ? "WAYS" : groupPays ? "SYMBOLS" : "PAYLINES", std::to_string(count));
    return ways ? "InGame.PlayingNWaysNoBet" : groupPays ? "InGame.PlayingSymbolsNoBet" : "InGame.PlayingNLinesNoBet";
}

// Outside a tournament the bet message becomes the default in force now, a family's own where the family replaced it.
void Load(Game& game) {
    UseTournamentBetMessage(game, BetMessageTournament);
}

const Module module{"Platform/Mobile/Publisher/VRX/SystemText", Load};

}  // namespace

void UseTournamentBetMessage(Game& game, std::string (*tournament)(SystemText&)) {
    SystemText& text = *game.SystemText;
    VrxSystemText& vrx = text.Ext<VrxSystemText>();
    vrx.BetMessageTournament = tournament;
    if (game.MetaGame->Tournament.IsEnabled)
        text.BetMessage = vrx.BetMessageTournament.Get();
    else
        text.BetMessage = text.BetMessageDef.Get();
}

}  // namespace rw
