// On the phone the lines message names clusters; the bet message counts ways, symbol positions in a group-pays stage, or
// lines, and its bet is always in the host's money format, whatever format the publisher chose for the other amounts.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/MetaGame.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/Platform/Mobile/Publisher/TournamentBetMessage.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShowLines(SystemTextUpdate& self) {
    SystemText& text = *self.game.SystemText;
    text.SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, {});
    text.SetMessage("", SystemText::Center, {});
}

bool FeatureShown(Game& game) {
    const std::optional<int> features = ActiveSettings(game).FeatureIndicators;
    return FeatureEnabled(game) && features && *features > 0;
}

std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    StageUtility& utility = game.Utility();
    GameStage& stage = *game.Stage;
    const std::string count = std::to_string(utility.GetNumberOfLines());
    const auto counted = [&](std::string_view variable) {
        stage.SetVarValue(variable, count);
        stage.SetVarValue("BET", MobileMoney(game, stage.GetBet()));
    };
    if (utility.CheckFeature("Ways")) {
        counted("WAYS");
        return FeatureShown(game) ? "InGame.PlayingNWaysFeature" : "InGame.PlayingNWays";
    }
    if (utility.CheckFeature("GroupPays")) {
        counted("SYMBOLS");
        return "InGame.PlayingSymbols";
    }
    counted("PAYLINES");
    return FeatureShown(game) ? "InGame.PlayingNLinesFeature" : "InGame.PlayingNLines";
}

// The bet message is chosen once, as this loads: a tournament's where the publisher has one, else the pack's.
void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Update->ShowLines = ShowLines;
    text.BetMessageDef = BetMessageDef;
    const VrxSystemText* const publisher = text.FindExt<VrxSystemText>();
    if (game.MetaGame && game.MetaGame->Tournament.IsEnabled && publisher && publisher->BetMessageTournament)
        text.BetMessage = publisher->BetMessageTournament.Get();
    else
        text.BetMessage = text.BetMessageDef.Get();
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
