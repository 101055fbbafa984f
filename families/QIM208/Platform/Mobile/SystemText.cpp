// Rows on phones and tablets: the bet message names the rows that the bet level plays, and the rows won are counted by
// the act's awards.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"
#include "families/QIM208/QIM208.h"

namespace rw::QIM208 {
namespace {

std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("ROWS", std::to_string(RowsForBetLevel(game.Stage->GetBetLevel())));
    game.Stage->SetVarValue("BET", self.MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.PlayingRows";
}

void ShowLines(SystemTextUpdate& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("ROWS", std::to_string(game.CurrentAct().awards.size()));
    Say(game, SystemText::Left, "InGame.RowsWon");
    Say(game, SystemText::Center, "");
}

void Load(Game& game) {
    game.SystemText->BetMessageDef = BetMessageDef;
    game.SystemText->Update->ShowLines = ShowLines;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw::QIM208
