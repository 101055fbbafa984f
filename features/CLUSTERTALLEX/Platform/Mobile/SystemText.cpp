// On the phone the lines message names clusters, and the bet message counts symbol positions in a group-pays stage; its bet
// is always in the host's money format, whatever format the publisher chose for the other amounts.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Settings.h"
#include "common/Library/Stage.h"
#include "common/Platform.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "host/Host.h"

namespace rw {
namespace {

void ShowLines(SystemTextUpdate& self) {
    SystemText& text = *self.game.SystemText;
    text.SetMessage("InGame.WinClustertallexNoPayout", SystemText::Left, {});
    text.SetMessage("", SystemText::Center, {});
}

bool FeatureShown(Game& game) {
    const std::optional<int> features = ActiveSettings(game).FeatureIndicators;
    return game.host.control && game.host.control->IsFeatureEnabled() && features && *features > 0;
}

std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    StageUtility& stage = game.Utility();
    GameStage& host = *game.Stage;
    const std::string count = std::to_string(stage.GetNumberOfLines());
    host.SetVarValue("BET", Require(game.host.control, "the host's control")
                                .MoneyFormat(host.GetBet().ToText(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    if (stage.CheckFeature("Ways")) {
        host.SetVarValue("WAYS", count);
        return FeatureShown(game) ? "InGame.PlayingNWaysFeature" : "InGame.PlayingNWays";
    }
    if (stage.CheckFeature("GroupPays")) {
        host.SetVarValue("SYMBOLS", count);
        return "InGame.PlayingSymbols";
    }
    host.SetVarValue("PAYLINES", count);
    return FeatureShown(game) ? "InGame.PlayingNLinesFeature" : "InGame.PlayingNLines";
}

// The tournament's message, where the publisher has one, replaces this when its own module loads.
std::string BetMessage(SystemText& self) {
    return self.BetMessageDef();
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Update->ShowLines = ShowLines;
    text.BetMessageDef = BetMessageDef;
    text.BetMessage = BetMessage;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
