// On touch screens a win is announced as a cluster win with no line count, and the bet message formats the bet with the
// system text's own formatter in every form.
#include "common/SystemText.h"

#include "common/Game.h"
#include "common/Library/Stage.h"
#include "common/Platform/Mobile/Mobile.h"
#include "common/StageUtility.h"

namespace rw {
namespace {

void ShowLines(SystemTextUpdate& self) {
    Say(self.game, SystemText::Left, "InGame.WinClustertallexNoPayout");
    Say(self.game, SystemText::Center, "");
}

std::string BetMessageDef(Previous<&SystemText::BetMessageDef> previous, SystemText& self) {
    Game& game = self.game;
    std::string key = previous(self);
    if (game.Utility().CheckFeature("GroupPays"))
        game.Stage->SetVarValue("BET", self.MoneyFormatFunc(game.Stage->GetBet(), game.Platform->UI->Ext<MobileUI>().CurrencyAbbrev));
    return key;
}

// The tournament's message, which shows no bet, is the publisher's to give.
std::string BetMessage(SystemText& self) {
    return self.BetMessageDef();
}

void Load(Game& game) {
    SystemText& text = *game.SystemText;
    text.Update->ShowLines = ShowLines;
    text.BetMessageDef.Wrap(BetMessageDef);
    text.BetMessage = BetMessage;
}

const Module module{"Platform/Mobile/SystemText", Load};

}  // namespace
}  // namespace rw
