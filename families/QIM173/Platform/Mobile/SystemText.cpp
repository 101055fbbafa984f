// The block game's messages: a win without lines is a block win, and the bet counts playing areas.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void SetScatterPayout(SystemTextUpdate& self) {
    self.game.SystemText->SetMessage("InGame.TessarelWin", SystemText::Left, std::nullopt);
}

std::string BetMessageDef(SystemText& self) {
    Game& game = self.game;
    game.Stage->SetVarValue("AREAS", std::to_string(game.Utility().GetNumberOfLines()));
    game.Stage->SetVarValue("AREAS_PAYOUT", self.MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return "InGame.Tessarel.PlayingAreas";
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.BetMessageDef = BetMessageDef;
    text.Update->Ext<MobileSystemText>().SetScatterPayout = SetScatterPayout;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
